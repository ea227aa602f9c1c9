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

namespace Timer {

// An endless timer needs a positive period.
Ref<StopWatch> RunWithDelay(float time, std::function<void()> callback, int repetitions = 1);

// The server's time, within two seconds; empty when it could not be had.
Task<std::optional<QDateTime>> GetDateTimeOnUTC();

}  // namespace Timer

}  // namespace vellmoor
