/*
 * Puts events, back key handling and diagnostics on top of SceneStackManager, which does the
 * actual loading and unloading. A push or pop first awaits the stack and then raises its event, so
 * listeners see the finished change. The back key is polled in the input phase of every frame and
 * reaches the back key service only if no live lock is held and no transition runs.
 */
#include "ui/screen_flow/screen_flow_controller.h"

#include <QJsonArray>

#include "platform/async/frame_loop.h"
#include "platform/scene/input.h"
#include "platform/scene/view.h"
#include "platform/system/diagnostics.h"

namespace vellmoor {
namespace {

constexpr float kDefaultBackKeyDelay = 0.3f;

}  // namespace

ScreenFlowController::ScreenFlowController(Ref<SceneStackManager> sceneStackManager,
                                           Ref<IBackKeyService> backKeyService)
    : stack_(std::move(sceneStackManager)), backKeyService_(std::move(backKeyService)) {
    // Passes the stack's event on as the controller's own event of the same name, which is the one
    // that ScreenFadeGraphics subscribes to.
    stack_->OnUnloadingLoadingScene.Subscribe(this, [this] { OnUnloadingLoadingScene(); });
    FrameLoop::EveryFrame(Phase::Input, this, [this] {
        if (Input::BackPressed()) CallBackKeyAction();
    });

    Diagnostics::Provide("screen", this, [this] {
        const QString name = GetCurrentScreenName();
        // An empty name is reported as a JSON null.
        return name.isEmpty() ? QJsonValue() : name;
    });
    Diagnostics::Provide("popups", this, [this] { return QJsonArray::fromStringList(stack_->PopupNames()); });
    Diagnostics::Provide("back_key", this, [this] {
        return QJsonObject{{"locks", QJsonArray::fromStringList(HeldBackButtonLocks())},
                           {"actions", QJsonArray::fromStringList(backKeyService_->DescribeActions())}};
    });
}

QString ScreenFlowController::GetPopupNameAtIndex(int index) const {
    if (index < 0 || index >= GetPopupCount()) throw Error(QString("No popup at index %1").arg(index));
    return stack_->PopupNames()[index];
}

// The name is taken by value because it is read again after the suspension, when a caller's string
// could be gone. If the push throws, the event is not raised.
Task<> ScreenFlowController::PushScreen(QString screenName, SceneSetup setup) {
    co_await stack_->PushScreen(screenName, setup);
    OnScreenPush(stack_->GetScreenDescription(screenName));
}

Task<> ScreenFlowController::PushPopup(QString popupName, SceneSetup setup) {
    co_await stack_->PushPopup(popupName, setup);
    OnPopupPush(stack_->GetScreenDescription(popupName));
}

Task<> ScreenFlowController::PopPopup(QQuickItem* view) {
    // A popup that is pushed as a screen holds the transition for a frame, which must not strand a closing one.
    co_await Until([this, view] { return !IsInTransition() || stack_->IndexOfPopup(view) < 0; });
    // The index is looked up after the wait, as the stack may have shifted meanwhile: a popup at 2
    // is at 1 once a lower one closes. A popup that is already gone raises no pop event.
    if (const int index = stack_->IndexOfPopup(view); index >= 0) co_await PopAtIndex(index);
}

Task<> ScreenFlowController::RemovePopup(const QString& popupName) {
    // Names run bottom first, so with A, B, A open, removing A takes index 0, the lowest copy.
    // This path does not raise OnPopupPop.
    const int index = stack_->PopupNames().indexOf(popupName);
    if (index < 0) return {};
    return stack_->RemovePopupAtIndex(index);
}

Task<> ScreenFlowController::PopAtIndex(int index) {
    co_await stack_->RemovePopupAtIndex(index);
    OnPopupPop();
}

void ScreenFlowController::LockBackButton(Owner key) {
    // Locks add up: a key that locks twice has to unlock twice, since UnlockBackButton erases one
    // entry and ignores an unknown key.
    backButtonLocks_.push_back(std::move(key));
}

void ScreenFlowController::UnlockBackButton(const Owner& key) {
    const auto lock = std::ranges::find(backButtonLocks_, key);
    if (lock != backButtonLocks_.end()) backButtonLocks_.erase(lock);
}

void ScreenFlowController::PushBackButtonAction(Owner key, std::function<void()> action) {
    backKeyService_->RegisterEvent(std::move(key), std::move(action), kDefaultBackKeyDelay);
}

void ScreenFlowController::CallBackKeyAction() {
    // In a transition the newest action is that of a leaving view, and whatever it pushed or popped would be refused.
    if (HeldBackButtonLocks().isEmpty() && !IsInTransition()) backKeyService_->ExecuteBackKey();
}

QStringList ScreenFlowController::HeldBackButtonLocks() {
    // Dropping dead owners first keeps one that went away without unlocking from blocking the back
    // key for good.
    std::erase_if(backButtonLocks_, [](const Owner& key) { return !key.IsAlive(); });
    QStringList names;
    for (const Owner& key : backButtonLocks_) names << key.Name();
    return names;
}

}  // namespace vellmoor
