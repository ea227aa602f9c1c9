/*
 * Covers the change from one screen to the next with fades, curtains and an empty intermediate
 * screen. A curtain starts closed, opens after its delay once its awaited views are set up, and
 * can be closed again at any time.
 */
#include "ui/screen_flow/screen_transitions.h"

#include "platform/scene/placement.h"
#include "platform/scene/stage.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_setup_awaitable.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/sorting.h"

namespace vellmoor {

void ScreenFadeGraphics::OnCreate() {
    Get<IScreenFlowController>()->OnUnloadingLoadingScene.Subscribe(this, [] {
        // Parented to the stage root, so the cover can finish its fade after the loading scene is
        // gone.
        QQuickItem* cover = Instantiate("ScreenReveal", Stage::Root()).get();
        cover->setZ(ScreenSorting::kLoadingScene);
        Tweens::Fade(cover, 0, 0.2).SetRealTime().OnComplete([cover] { Destroy(cover); });
    });
}

void ScreenTransitionAnimator::OnCreate() {
    curtain->setVisible(true);
    SetSortingOrder(curtain, ScreenSorting::kCurtain);
}

Routine ScreenTransitionAnimator::OpenWhenSetUp() {
    co_await Seconds(delay);
    // Waits one after another, so the slowest view decides. Items that do not implement
    // ISetupAwaitable are skipped.
    for (QQuickItem* item : setupAwaitables) {
        const auto* awaitable = dynamic_cast<const ISetupAwaitable*>(item);
        if (awaitable) co_await Until([awaitable] { return awaitable->IsSetup(); });
    }
    OpenCurtain();
}

void ScaleScreenTransition::OpenCurtain() {
    ScaleTo(0).OnComplete([this] { curtain->setVisible(false); });
}

void ScaleScreenTransition::CloseCurtain() {
    // Stops a pending OpenWhenSetUp, which would otherwise open the curtain again after its wait.
    opening_.Stop();
    curtain->setVisible(true);
    ScaleTo(1);
}

Tween ScaleScreenTransition::ScaleTo(double scale) {
    // Only one tween may drive the curtain's scale, so closing halfway through an opening ends the
    // opening first.
    tween_.Kill();
    return tween_ = Tweens::ScaleY(curtain, scale, duration).SetEase(static_cast<Ease>(ease));
}

Task<> EmptyTransitionGraphics::OpenThenCall(std::function<void()> onLoaded) {
    // Lives in the coroutine's frame, so touches stay blocked until the push has finished.
    const TouchBlockedScope blocked("EmptyTransitionGraphics");
    co_await Get<IScreenFlowController>()->PushScreen(Screens::EmptyTransition, [onLoaded](QQuickItem& root) {
        dynamic_cast<EmptyTransitionGraphics&>(root).callback_ = onLoaded;
    });
}

Routine EmptyTransitionGraphics::RunCallback() {
    co_await UntilStill();
    // Emptied before the call, so the callback cannot run twice even if it leads back here.
    if (callback_) std::exchange(callback_, {})();
}

REGISTER_QML_TYPES(ScreenFadeGraphics, ScaleScreenTransition, EmptyTransitionGraphics);

}  // namespace vellmoor
