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
    // One tutorial at a time: the next is pushed once the one on show starts closing. It waits for the
    // transition too, since the closing one's pop is one and a push meanwhile would fail.
    const auto flow = Get<IScreenFlowController>();
    while (isTutorialPopupOpen_ || flow->IsInTransition()) co_await NextFrame();
    isTutorialPopupOpen_ = true;
    const int opening = ++openings_;
    // A push that fails before the popup is made leaves no tutorial on show; once made, the popup says when.
    auto made = std::make_shared<bool>(false);
    auto reset = qScopeGuard([=] {
        if (!*made) ReleaseOpening(opening);
    });

    const auto push = waitUntilClosed ? &PushAndWait<TutorialGraphics> : &Push<TutorialGraphics>;
    const auto arguments = [=](TutorialGraphics& popup) {
        *made = true;
        popup.opening_ = opening;
        popup.sequence_ = sequence;
        popup.onFinished_ = onClose;
        popup.allowSkip_ = allowSkip;
    };
    co_await push(Screens::TutorialBase, arguments, PopupTouch::LeaveDefaultKey);
}

void TutorialGraphics::ReleaseOpening(int opening) {
    if (opening == openings_) isTutorialPopupOpen_ = false;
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
    ReleaseOpening(opening_);
    Get<ITouchBlockerService>()->BlockTouch(closing_);
}

void TutorialGraphics::OnDestroy() {
    ReleaseOpening(opening_);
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
