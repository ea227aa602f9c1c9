#pragma once

#include "platform/async/task.h"

class QQuickItem;

namespace vellmoor {

class StatePlayer;

// Ready-made routines that wait for something. None has a time limit.
namespace CoroutineTools {

// True means that the wait is over.
using Flag = std::function<bool()>;

// Tests at once, then at the end of every frame, or at that interval of game time.
Routine WaitForFlag(Flag flag);
Routine WaitForFlag(Flag flag, float secondsBetweenChecks);

// The task's result and failure are not looked at.
template <class T>
Routine WaitForTask(Task<T> task) {
    return WaitForFlag([task] { return task.IsCompleted(); });
}

// Hands a failure of the routine to `onError`, and ends normally.
Routine TryCatchCoroutine(Routine routine, std::function<void(std::exception_ptr)> onError = {});

// Lets a frame pass, then waits until an animator or a figure has played the state through or left it, or is hidden
// or destroyed. Without a name, the state is the one it is in by then.
Routine WaitForAnimationToEnd(StatePlayer* animator, QString stateName = {});

// These test from the next frame on, and also end when `bypass` holds. One back press ends every wait for it.
Routine WaitForAnyTouch(Flag bypass = {});
Routine WaitForBackKey(Flag bypass = {});
Routine WaitForAnyTouchOrBackKey(Flag bypass = {});
Routine WaitForAnyTouchOutsideRectOrBackKey(QQuickItem* rect, Flag bypass = {});

// Runs the routine on the persistent host, and then the callback, unless `owner` has ended first.
void CacheActionAndInvokeAfterRoutine(Routine routine, std::function<void()> callback, Owner owner);

}  // namespace CoroutineTools

}  // namespace vellmoor
