/*
 * Runs a frame as a fixed row of phases, each with its one-time actions first and its lasting
 * handlers after them. Step notes when the frame began, moves the time on and then walks the
 * phases in order. Work posted to a later phase still runs in the same frame, while work posted to
 * the current or an earlier one waits for the next.
 */
#include "platform/async/frame_loop.h"

#include <array>
#include <chrono>
#include <list>
#include <optional>
#include <queue>
#include <vector>

#include "platform/async/time.h"
#include "platform/system/error.h"

namespace vellmoor::FrameLoop {
namespace {

struct Handler {
    Owner owner;
    std::function<void()> run;
};

struct Action {
    std::function<bool()> isReady;
    std::function<void()> run;
};

struct PhaseWork {
    std::vector<Action> actions;
    // A list, so that a handler may call EveryFrame while it runs without moving the one under
    // way.
    std::list<Handler> handlers;
};

// Sized by the last phase: one added to the enum after Destruction would fall outside.
std::array<PhaseWork, static_cast<int>(Phase::Destruction) + 1> phases;

// While the game loads, what a frame may spend on its work before the rest waits for the next frame: all of a 60 Hz
// interval but what the loading screen's drawing takes.
constexpr std::chrono::microseconds kPatientWork(11'000);
std::optional<std::chrono::steady_clock::time_point> realFrameBegan;
// Ordered by std::greater, so that top() is the earliest wake.
std::priority_queue<double, std::vector<double>, std::greater<>> wakes;

void RunActions(std::vector<Action>& actions) {
    // Taken out first, so that actions may post others while these run.
    std::vector<Action> waiting = std::exchange(actions, {});
    std::erase_if(waiting, [](const Action& action) {
        // Starts as true, so that an action whose check throws is dropped rather than kept for the
        // next frame.
        bool isReady = true;
        Guarded([&] {
            isReady = !action.isReady || action.isReady();
            if (isReady) action.run();
        });
        return isReady;
    });
    // Those still waiting go before those added meanwhile, which keeps the order of adding.
    std::ranges::move(actions, std::back_inserter(waiting));
    actions = std::move(waiting);
}

void RunHandlers(std::list<Handler>& handlers) {
    handlers.remove_if([](const Handler& handler) { return !handler.owner.IsAlive(); });
    auto handler = handlers.begin();
    // Counted beforehand, so that a handler added during the pass first runs in the next frame.
    for (auto left = handlers.size(); left > 0; --left, ++handler) {
        // Asked again, since an earlier handler may have ended this owner.
        if (handler->owner.IsAlive()) Guarded(handler->run);
    }
}

// Only the waits still to end are kept, so that the waits of a long session do not pile up while nobody asks.
void ForgetPassedWakes() {
    while (!wakes.empty() && wakes.top() <= Time::RealNow()) wakes.pop();
}

}  // namespace

void Step(double realSeconds, bool isOnRealClock) {
    // A stepped frame must not inherit the start of a real one.
    realFrameBegan.reset();
    if (isOnRealClock) realFrameBegan = std::chrono::steady_clock::now();
    Time::Advance(realSeconds);
    for (PhaseWork& phase : phases) {
        if (!phase.actions.empty()) RunActions(phase.actions);
        RunHandlers(phase.handlers);
    }
}

std::chrono::steady_clock::time_point SpareTimeEnds() {
    if (!realFrameBegan || !Patience::IsHeld()) return std::chrono::steady_clock::now();
    // May already lie in the past, when the frame has spent its 11 ms.
    return *realFrameBegan + kPatientWork;
}

std::optional<std::chrono::steady_clock::time_point> RealFrameBegan() {
    return realFrameBegan;
}

bool HasTimeToSpare() {
    return realFrameBegan && Patience::IsHeld() && std::chrono::steady_clock::now() < *realFrameBegan + kPatientWork;
}

void WakeBy(double realSeconds) {
    ForgetPassedWakes();
    wakes.push(realSeconds);
}

std::optional<double> NextWake() {
    ForgetPassedWakes();
    if (wakes.empty()) return std::nullopt;
    return wakes.top();
}

void EveryFrame(Phase phase, Owner owner, std::function<void()> handler) {
    phases[static_cast<int>(phase)].handlers.push_back({std::move(owner), std::move(handler)});
}

void Post(Phase phase, std::function<void()> action) {
    // A null condition counts as ready in RunActions.
    When(phase, nullptr, std::move(action));
}

void When(Phase phase, std::function<bool()> isReady, std::function<void()> action) {
    phases[static_cast<int>(phase)].actions.push_back({std::move(isReady), std::move(action)});
}

void Clear() {
    realFrameBegan.reset();
    wakes = {};
    for (PhaseWork& phase : phases) std::exchange(phase, {});
}

}  // namespace vellmoor::FrameLoop
