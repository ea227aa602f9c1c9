#include "ui/popups/popup_graphics.h"

#include "platform/animation/animator.h"
#include "platform/async/frame_loop.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// What the popup set itself, or else what its frame offers under that name.
template <class T>
T* OwnOrFrames(T* own, const QQuickItem* frame, const char* name) {
    return own || !frame ? own : qobject_cast<T*>(frame->property(name).value<QObject*>());
}

}  // namespace

Task<Ref<PopupGraphics>> PopupGraphics::PushView(QString name, Arguments<PopupGraphics> arguments, PopupTouch touch) {
    const TouchBlockedScope pushing("pushing " + name);
    std::optional<DefaultTouchBlockedScope> defaultKey;
    if (touch == PopupTouch::ReleaseDefaultKey) defaultKey.emplace();

    const auto view = std::make_shared<Ref<PopupGraphics>>();
    co_await Get<IScreenFlowController>()->PushPopup(name, [view, arguments](QQuickItem& root) {
        auto& popup = dynamic_cast<PopupGraphics&>(root);
        *view = RefTo(&popup);
        arguments(popup);
        popup.Begin();
    });
    co_return *view;
}

Task<Ref<PopupGraphics>> PopupGraphics::PushViewAndWait(QString name, Arguments<PopupGraphics> arguments,
                                                        PopupTouch touch) {
    const Ref<PopupGraphics> view = co_await PushView(name, arguments, touch);
    const bool hasClosedItself = view && co_await view->hasClosedItself_;

    // The caller goes on only once it could push something again: a popup that closed itself may have done so just
    // as another screen set off, and one that was taken away went with a change of screen or a pop.
    if (!hasClosedItself) co_await NextFrame();
    const auto flow = Get<IScreenFlowController>();
    co_await Until([&] { return !flow->IsInTransition() && (hasClosedItself || view || !flow->IsPopupOpen(name)); });
    co_return hasClosedItself ? view : nullptr;
}

void PopupGraphics::OnCreate() {
    inAnimator = useDefaultInAnimation ? OwnOrFrames(inAnimator, frame, "animator") : nullptr;
    outAnimator = useDefaultOutAnimation ? OwnOrFrames(outAnimator, frame, "animator") : nullptr;
    Owner(this).OnEnd([this] {
        if (!isPopping_) hasClosedItself_.SetResult(false);
    });
    KeepWalletsBeneath();
    // A popup that is pushed by its bare name has no `Open` to begin it.
    FrameLoop::Post(Phase::Update, [self = RefTo(this)] { self->Begin(); });
}

// Whatever wallets a popup hides or shows, its going gives the screen beneath back the wallets that it showed, however
// the popup goes: unless a change of screen takes both away, or a popup opened later is still open over it.
void PopupGraphics::KeepWalletsBeneath() {
    const auto hud = GameServices::GetService<IGlobalHud>();
    const auto flow = GameServices::GetService<IScreenFlowController>();
    if (!hud || !flow) return;
    Owner(this).OnEnd([hud, flow, shown = hud->GetShownWallets(), below = flow->GetPopupCount() - 1] {
        if (!flow->IsInTransition() && flow->GetPopupCount() <= below) hud->GiveBackWallets(shown);
    });
}

void PopupGraphics::Begin() {
    if (std::exchange(hasBegun_, true) || IsDestroyed()) return;
    AwakeFirstSetup();
    if (!isClosing_) opening_ = Start(OpeningRoutine());
}

Routine PopupGraphics::OpeningRoutine() {
    if (inAnimator) inAnimator->Play(inAnimationSetupStateName);
    co_await UntilEnded(Start(BeforeOpeningAnimation()));
    if (isClosing_) co_return;
    co_await Animate(inAnimator, inAnimationStateName);
    PostOpenAnimationSetup();
}

Routine PopupGraphics::Animate(Animator* animator, QString state) {
    if (!animator) co_return;
    const TouchBlockedScope animating(Owner(this).Name() + ' ' + state);
    co_await UntilEnded(animator->PlayAndWait(state));
}

void PopupGraphics::Close() {
    if (std::exchange(isClosing_, true)) return;
    opening_.Stop();
    StartClosing(CloseRoutine());
}

// A hook that fails or is cut short must not leave the popup on the screen for good.
Routine PopupGraphics::CloseRoutine() {
    co_await UntilEnded(Start(BeforeCloseRoutine()));
    Guarded([this] { Cleanup(); });
    PopAndFinish();
}

Routine PopupGraphics::BeforeCloseRoutine() {
    return Animate(outAnimator, outAnimationStateName);
}

// A task, since it outlasts the view and its routines.
Task<> PopupGraphics::PopAndFinish() {
    isPopping_ = true;
    co_await UntilEnded(PopThisPopupRoutine().Start());
    Guarded([this] { AfterClosure(); });
    hasClosedItself_.SetResult(true);
}

Routine PopupGraphics::PopThisPopupRoutine() {
    const TouchBlockedScope popping("popping " + Owner(this).Name());
    co_await Get<IScreenFlowController>()->PopPopup(this);
}

void CloseablePopupGraphics::PostOpenAnimationSetup() {
    Guarded([this] { CloseablePopupAfterOpeningSetup(); });
    for (Button* button : AllCloseButtons()) button->OnClick.Subscribe(this, &PopupGraphics::Close);

    // A key apart from `this`, under which the popup may keep actions of its own.
    backKey_.SetName(Owner(this).Name());
    Owner(this).OnEnd([this] { backKey_.End(); });
    Get<IScreenFlowController>()->PushBackButtonAction(backKey_, [this] { Close(); });
}

void CloseablePopupGraphics::Cleanup() {
    backKey_.End();
}

void CloseablePopupGraphics::DisableCloseButtons() {
    for (Button* button : AllCloseButtons()) button->SetInteractable(false);
    Get<IScreenFlowController>()->LockBackButton(this);
}

void CloseablePopupGraphics::EnableCloseButtons() {
    for (Button* button : AllCloseButtons()) button->SetInteractable(true);
    Get<IScreenFlowController>()->UnlockBackButton(this);
}

std::vector<Button*> CloseablePopupGraphics::AllCloseButtons() const {
    std::vector buttons{OwnOrFrames(closeButton, frame, "closeButton"),
                        OwnOrFrames(outsideCloseButton, frame, "outsideButton")};
    buttons.insert(buttons.end(), extraCloseButtons.begin(), extraCloseButtons.end());
    std::erase(buttons, nullptr);
    return buttons;
}

REGISTER_QML_TYPES(GenericPopupGraphics);

}  // namespace vellmoor
