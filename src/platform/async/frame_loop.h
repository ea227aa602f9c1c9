#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/async/lifetime.h"

namespace vellmoor {

// The phases of a frame, in order.
enum class Phase { Input, Tasks, Routines, Update, Animation, LateUpdate, EndOfFrame, Destruction };

namespace FrameLoop {

// Runs one frame. The engine calls this on the real clock, the test harness by hand.
void Step(double realSeconds, bool isOnRealClock = false);

// Whether the frame under way may still do work that waits for the next frame only so that no frame runs long: only
// while the game loads (Patience) on the real clock, until most of the frame's interval is spent. In play such work
// keeps to its frame, so that screen changes spread theirs, and stepped play always waits, so that it repeats exactly.
bool HasTimeToSpare();
// When that time ends; at once when there is none.
std::chrono::steady_clock::time_point SpareTimeEnds();
// When the frame under way began, if it runs on the real clock, where the player sees how long it takes.
std::optional<std::chrono::steady_clock::time_point> RealFrameBegan();

// Held while the game loads, which asks one thing after another and shows nothing that needs a steady pace.
class Patience {
public:
    Patience() { ++held_; }
    Patience(const Patience&) = delete;
    ~Patience() { --held_; }

    static bool IsHeld() { return held_ > 0; }

private:
    static inline int held_ = 0;
};

// Says that a wait on the real clock ends at `realSeconds` (as Time::RealNow counts): while the game loads, the loop on
// the real clock begins the next frame then, when that comes before the frame's next deadline, rather than sleeping on.
void WakeBy(double realSeconds);
// The earliest such end after the frame under way began; none when no wait is due.
std::optional<double> NextWake();

// Calls `handler` in that phase of every frame for as long as `owner` lasts.
void EveryFrame(Phase phase, Owner owner, std::function<void()> handler);

// Calls `action` once, the next time that phase begins.
void Post(Phase phase, std::function<void()> action);

// Calls `action` once, in the first such phase in which `isReady` holds. Actions run in the order they were added.
void When(Phase phase, std::function<bool()> isReady, std::function<void()> action);

// Forgets every handler and action, at shutdown.
void Clear();

}  // namespace FrameLoop

// Held while an answer is expected from outside the frame loop, such as a network reply. The stepped clock waits for
// these between frames, so that a time-out does not pass merely because frames are cheap, nor an answer come some
// frames later merely because the machine is busy.
class PendingIo {
public:
    PendingIo() { ++count_; }
    PendingIo(const PendingIo&) = delete;
    ~PendingIo() { --count_; }

    static bool Any() { return count_ > 0; }
    // Says that the outside world has answered something: bytes came or went, or the answer is whole.
    static void Moved() { ++moves_; }
    static int Moves() { return moves_; }

private:
    static inline int count_ = 0;
    static inline int moves_ = 0;
};

}  // namespace vellmoor
