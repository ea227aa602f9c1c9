/*
 * Calls back after game-time delays and asks a server for the time. RunWithDelay makes a StopWatch
 * and starts it, which puts its WaitAndDo routine on the shared listener; the routine then
 * compares the clock with the next stop time at the end of each frame. The server request is
 * separate and uses none of this.
 */
#include "core/time/timer.h"

#include "core/logging/i_logger.h"
#include "platform/async/time.h"
#include "platform/services/http.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"

namespace vellmoor {
namespace {

constexpr auto kServerDateHeader = "x-halvik-iso-date";
constexpr double kServerTimeoutSeconds = 2;

Task<HttpResponse> AskServerForTime() {
    const HttpRequest request{
        .url = Settings::Url("hosts/server_time", "resource-status"),
        .headers = {{"Accept", "application/json"},
                    {"User-Agent", "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)"},
                    {"Content-Type", "application/x-www-form-urlencoded"},
                    {"Cache-Control", "no-cache, no-store"}},
        .timeoutSeconds = kServerTimeoutSeconds};
    // The local answer carries the status and header that GetDateTimeOnUTC checks, so it is read
    // in the same way as a server's reply.
    const HttpResponse local{.status = 200,
                             .headers = {{kServerDateHeader, Time::UtcNow().toString(Qt::ISODate).toLatin1()}}};
    return Http::SendOrAnswerLocally(OutsideService::ServerTime, request, local);
}

// Never destroyed: the timers' frames end with the engine, before the program's own end.
Ref<TimerListener>& TimerRunner() {
    static auto* runner = new Ref<TimerListener>();
    return *runner;
}

}  // namespace

StopWatch::StopWatch(float time, std::function<void()> callback, int repetitions)
    : RepetitionsCount(repetitions), totalTime_(time), actionToRun_(std::move(callback)) {
    // With a period of 0 the loop in WaitAndDo would repeat forever without reaching a frame's
    // end, and the game would hang. The negated test refuses NaN as well.
    if (InfiniteRepetitions() && !(time > 0)) throw Error("An endless timer needs a positive period");
}

void StopWatch::Start() {
    if (currentCoroutine_.IsRunning()) return LogError("Cant start an already running condition watcher...");
    Paused = false;
    currentCoroutine_ = Timer::Runner().Run(WaitAndDo());
}

Routine StopWatch::WaitAndDo() {
    // All progress is reset here, so a watch that has finished can be started again.
    currentRepetition_ = 0;
    remainingTime_ = totalTime_;
    startTime_ = static_cast<float>(Time::Now());
    pausedTime_ = 0;
    // Waiting before the first test means that even a delay of 0 does not call back from inside
    // Start.
    co_await EndOfFrame();

    for (; InfiniteRepetitions() || currentRepetition_ < RepetitionsCount; ++currentRepetition_) {
        UpdateRemainingTime();
        // A pause also holds back a callback that is already due.
        while (remainingTime_ > 0 || Paused) {
            co_await EndOfFrame();
            if (Paused) {
                // Paused frames push the stop time back by their length, while the remaining time
                // stands still.
                pausedTime_ += Time::Delta();
            } else {
                UpdateRemainingTime();
            }
        }
        // Periods that a slow frame skipped are made up at once: with a period of 1, a frame that
        // jumps from 0.9 to 3.2 calls back three times, then 0.8 remains.
        if (actionToRun_) actionToRun_();
    }
}

void StopWatch::UpdateRemainingTime() {
    // Stop times are counted from the start, not from the last callback, so lateness does not add
    // up. Started at 10 with a period of 2 and paused for 1, repetition 3 stops at 2 + (10 + 6 +
    // 1) = 19.
    const float stopTime =
        totalTime_ + (startTime_ + totalTime_ * static_cast<float>(currentRepetition_) + pausedTime_);
    remainingTime_ = std::max(0.0f, stopTime - static_cast<float>(Time::Now()));
}

void TimerListener::Dispose() {
    if (OnShutdown) OnShutdown();
}

Timer::Timer(Ref<TimerListener> listener) {
    TimerRunner() = std::move(listener);
}

TimerListener& Timer::Runner() {
    if (!TimerRunner()) TimerRunner() = std::make_shared<TimerListener>();
    return *TimerRunner();
}

Ref<StopWatch> Timer::RunWithDelay(float time, std::function<void()> callback, int repetitions) {
    auto stopWatch = std::make_shared<StopWatch>(time, std::move(callback), repetitions);
    stopWatch->Start();
    return stopWatch;
}

Task<std::optional<QDateTime>> Timer::GetDateTimeOnUTC() {
    const HttpResponse response = co_await AskServerForTime();
    // A success other than 200 ends here without a log; a failed request goes on to the message
    // below.
    if (response.IsSuccess() && response.status != 200) co_return std::nullopt;

    // Only our own header, to the second; any other date a host puts on its reply is not taken for it.
    const QString text = QString::fromLatin1(response.Header(kServerDateHeader));
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate).toUTC();
    // The text must come back unchanged after conversion to UTC, so a time written with another
    // offset or with fractions of a second is refused.
    if (response.IsSuccess() && time.isValid() && time.toString(Qt::ISODate) == text) co_return time;
    LogInfo("Was not possible to receive answer");
    co_return std::nullopt;
}

}  // namespace vellmoor
