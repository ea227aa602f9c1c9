#pragma once

#include <QDateTime>

#include "platform/async/task.h"

namespace vellmoor {

// Calls back at whole periods of game time, without drift. It is tested at the end of every frame, and lives until its
// count is used up whether or not anybody holds it.
class StopWatch : public Shared {
public:
    static constexpr int Endless = -1;

    StopWatch(float time, std::function<void()> callback, int repetitions);

    // From the beginning, unless it is running.
    void Start();

    int CurrentRepetition() const { return currentRepetition_; }
    float RemainingTime() const { return remainingTime_; }
    bool InfiniteRepetitions() const { return RepetitionsCount == Endless; }

    const int RepetitionsCount;
    bool Paused = false;

private:
    Routine WaitAndDo();
    void UpdateRemainingTime();

    const float totalTime_;
    std::function<void()> actionToRun_;
    RoutineHandle currentCoroutine_;
    float startTime_ = 0;
    float pausedTime_ = 0;
    float remainingTime_ = 0;
    int currentRepetition_ = 0;
};

// The one object on which every timer runs, for as long as the game does.
class TimerListener : public Shared {
public:
    // Run by Dispose; the game sets none.
    std::function<void()> OnShutdown;

    virtual void Dispose();
    RoutineHandle Run(Routine timer) { return timers_.Start(std::move(timer)); }

private:
    RoutineGroup timers_;
};

// Marks the registered timer. Its operations are static members of Timer, so callers need not fetch it.
class ITimerFactory : public Service {};

class Timer : public ITimerFactory {
public:
    // The newest timer's listener runs every timer started from then on.
    explicit Timer(Ref<TimerListener> listener);

    // An endless timer needs a positive period.
    static Ref<StopWatch> RunWithDelay(float time, std::function<void()> callback, int repetitions = 1);

    // The server's time, within two seconds; empty when it could not be had.
    static Task<std::optional<QDateTime>> GetDateTimeOnUTC();

    // Made on first use when start-up has not made a timer yet.
    static TimerListener& Runner();
};

}  // namespace vellmoor
