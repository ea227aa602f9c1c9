/*
 * Builds waits as coroutines that test a condition over and over, frame by frame or at an
 * interval, until it holds. The back-key waits share one core, WaitForBackKey, into which the
 * touch conditions are folded as its bypass.
 */
#include "core/async/coroutine_tools.h"

#include "core/async/coroutine_manager.h"
#include "core/logging/i_logger.h"
#include "core/tools/text_tools.h"
#include "platform/animation/animated_view.h"
#include "platform/scene/input.h"
#include "platform/scene/placement.h"
#include "ui/screen_flow/i_back_key_service.h"

namespace vellmoor {
namespace {

using CoroutineTools::Flag;

constexpr float kBackKeyDelay = 0.5f;

// Counts presses for all waits together. Two waits that began at 4 both end when one press makes
// it 5, whichever of their actions ran.
int backKeyPresses = 0;

Flag EitherOf(Flag condition, Flag bypass) {
    return [condition, bypass] { return condition() || (bypass && bypass()); };
}

Routine RunThenInvoke(Routine routine, std::function<void()> callback) {
    // A routine that throws leaves here, and the callback is not run.
    co_await std::move(routine);
    if (callback) callback();
}

}  // namespace

Routine CoroutineTools::WaitForFlag(Flag flag) {
    while (!flag()) co_await EndOfFrame();
}

Routine CoroutineTools::WaitForFlag(Flag flag, float secondsBetweenChecks) {
    while (!flag()) co_await Seconds(secondsBetweenChecks);
}

Routine CoroutineTools::TryCatchCoroutine(Routine routine, std::function<void(std::exception_ptr)> onError) {
    try {
        co_await std::move(routine);
    } catch (...) {
        // Without `onError` the failure is swallowed; if `onError` itself throws, this routine
        // fails with that.
        if (onError) onError(std::current_exception());
    }
}

Routine CoroutineTools::WaitForAnimationToEnd(StatePlayer* animator, QString stateName) {
    co_await NextFrame();
    // The animator may go during the frame or during the wait, so it is tested before and after.
    if (!IsDestroyed(animator))
        co_await animator->WaitForState(stateName.isEmpty() ? animator->CurrentState() : stateName);

    if (IsDestroyed(animator)) {
        LogWarning(LoggerTags::Animations, "Something was destroyed when it shouldn't");
    } else if (!animator->isVisible()) {
        LogWarning(LoggerTags::Animations,
                   WrapColor("Exited Wait for Animation Coroutine because object is inactive", kLogYellow));
    }
}

Routine CoroutineTools::WaitForAnyTouch(Flag bypass) {
    co_await NextFrame();
    co_await Until(EitherOf(Input::PointerPressed, bypass));
}

Routine CoroutineTools::WaitForBackKey(Flag bypass) {
    // The action goes with this key, also when the wait is stopped.
    const Lifetime key("WaitForBackKey");
    // Read before the action is registered, so that a press in the very first frame counts too.
    const int pressesBefore = backKeyPresses;
    Get<IBackKeyService>()->RegisterEvent(key, [] { ++backKeyPresses; }, kBackKeyDelay);
    co_await NextFrame();
    co_await Until(EitherOf([pressesBefore] { return backKeyPresses != pressesBefore; }, bypass));
}

Routine CoroutineTools::WaitForAnyTouchOrBackKey(Flag bypass) {
    return WaitForBackKey(EitherOf(Input::PointerPressed, std::move(bypass)));
}

Routine CoroutineTools::WaitForAnyTouchOutsideRectOrBackKey(QQuickItem* rect, Flag bypass) {
    // The QPointer turns null when the item is destroyed; from then on a touch anywhere counts as
    // outside.
    const auto isTouchedOutside = [rect = QPointer(rect)] {
        if (!Input::IsPointerDown() && !Input::PointerPressed()) return false;
        return !rect || !ContainsWorldPoint(rect, Input::PointerPosition());
    };
    return WaitForBackKey(EitherOf(isTouchedOutside, std::move(bypass)));
}

void CoroutineTools::CacheActionAndInvokeAfterRoutine(Routine routine, std::function<void()> callback, Owner owner) {
    StartCoroutine(CoroutineFlag::None, RunThenInvoke(std::move(routine), std::move(callback)), std::move(owner));
}

}  // namespace vellmoor
