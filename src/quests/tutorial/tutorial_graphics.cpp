#include "quests/tutorial/tutorial_graphics.h"

#include "analytics/screen_events.h"
#include "core/logging/i_logger.h"
#include "platform/animation/tween.h"
#include "quests/tutorial/tutorial_sequence.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

Task<> TutorialGraphics::Open(Ref<TutorialSequence> sequence, std::function<void()> onClose, bool allowSkip,
                              bool waitUntilClosed) {
    const auto flow = Get<IScreenFlowController>();
    while (flow->IsInTransition() || flow->IsPopupOpen(Screens::TutorialBase)) co_await NextFrame();

    const auto push = waitUntilClosed ? &PushAndWait<TutorialGraphics> : &Push<TutorialGraphics>;
    const auto arguments = [=](TutorialGraphics& popup) {
        popup.sequence_ = sequence;
        popup.onFinished_ = onClose;
        popup.allowSkip_ = allowSkip;
    };
    co_await push(Screens::TutorialBase, arguments, PopupTouch::LeaveDefaultKey);
}

void TutorialGraphics::AwakeFirstSetup() {
    SendAnalytics<AnalyticsEventTutorialPanelOpenClose>(OpenClose::Open);
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { OnNextButtonClick(); });
    closeButton->setVisible(allowSkip_);
    if (!sequence_) {
        LogError(LoggerTags::Tutorial, "Tutorial sequence cannot be null");
        Start(CloseAfterASecond());
        return;
    }
    pageCount_ = sequence_->Length();
    CreateTutorialContentAndAdvanceIndex();
}

void TutorialGraphics::PostOpenAnimationSetup() {
    nextButton->OnClick.Subscribe(this, &TutorialGraphics::OnNextButtonClick);
    if (!allowSkip_) return;
    closeButton->OnClick.Subscribe(this, &PopupGraphics::Close);
    outSideButton->OnClick.Subscribe(this, &PopupGraphics::Close);
}

void TutorialGraphics::OnNextButtonClick() {
    if (IsClosing()) return;
    index_ < pageCount_ ? CreateTutorialContentAndAdvanceIndex() : Close();
}

void TutorialGraphics::CreateTutorialContentAndAdvanceIndex() {
    DestroyChildren(illustrationHolder);
    if (const Ref<TutorialPage> page = sequence_->GetAt(index_)) {
        titleLabel->SetKey(page->titleLocale);
        textLabel->SetKey(page->textLocale);
        const Ref<QQuickItem> illustration = Instantiate(page->illustration, illustrationHolder);
        illustration->setOpacity(0);
        Tweens::Fade(illustration.get(), 1, 0.2).SetRealTime();
    }
    // The label is chosen with the first page: only a one-page sequence shows its own.
    const bool isFirstPage = index_++ == 0;
    if (isFirstPage) {
        const bool hasOwnLabel = index_ >= pageCount_ && sequence_->overrideLastPageButtonCtaLocale;
        nextButton->SetCaptionKey(hasOwnLabel ? sequence_->lastPageButtonCtaLocale : "popup_next_button");
    }
    Q_EMIT pageChanged();
}

Routine TutorialGraphics::CloseAfterASecond() {
    co_await Seconds(1);
    Close();
}

void TutorialGraphics::Cleanup() {
    Get<ITouchBlockerService>()->BlockTouch(closing_);
}

void TutorialGraphics::AfterClosure() {
    if (onFinished_) Guarded(onFinished_);
    ReportClosingAndFreeTouch();
}

// The pause keeps a hasty tap off whatever comes next. Real time, since the game may be paused by then.
Task<> TutorialGraphics::ReportClosingAndFreeTouch() {
    co_await UntilEnded(SendAnalytics<AnalyticsEventTutorialPanelOpenClose>(OpenClose::Close));
    co_await RealSeconds(0.5);
    closing_.End();
}

REGISTER_QML_TYPES(TutorialGraphics);

}  // namespace vellmoor
