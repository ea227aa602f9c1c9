/*
 * Starts coroutines under flags, owners and handles, stops them through one of these and checks
 * what was still carried out. Small routines and callbacks append strings to one shared list, so
 * its contents and order tell which of them ran and when; the expectations count on it being empty
 * when a test begins. Time is moved on with Step, Advance or Await, so a start and a stop with
 * none of these between them fall in the same frame. The later tests check back key waits, limited
 * waits, asynchronous events and timers.
 */
#include "core/async/coroutine_manager.h"
#include "core/async/coroutine_tools.h"
#include "core/async/multi_task_async_delegate.h"
#include "core/game_services.h"
#include "core/time/timer.h"
#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/system/diagnostics.h"
#include "support/engine_test.h"
#include "ui/screen_flow/back_key_service.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QStringList trace;

// The note is taken by value because the coroutine outlives the call that made it; a reference
// could dangle once the routine is suspended. A delay of 0 still suspends, so the note is not
// written during the start.
Routine NoteAfter(double seconds, QString note) {
    co_await Seconds(seconds);
    trace << note;
}

auto Noting(const QString& note) {
    return [note] { trace << note; };
}

Routine NoteNow(QString note) {
    trace << note;
    co_return;
}

Routine StopOwnFlag() {
    StopCoroutine(CoroutineFlag::Card);
    co_await NoteAfter(0, "ran on");
}

Routine HandOut() {
    co_await NextFrame();
    co_yield 1;
    co_yield QString("two");
    // A yielded wait does two things: it becomes the result, and the routine resumes only when it
    // is over.
    co_yield Seconds(1);
    trace << "handed out";
}

Routine Follow(RoutineHandle other) {
    co_await other;
}

Task<> HandleAfter(double seconds, QString name, bool fails = false) {
    // Written before the wait, so the list shows the order in which handlers are called, not the
    // one in which they finish.
    trace << name;
    co_await Seconds(seconds);
    if (fails) throw Error(name + " failed");
}

class RoutineHost : public EngineTest {
protected:
    RoutineHandle Host(CoroutineFlag flag, Routine routine, std::function<void()> interrupted = {}) {
        return StartCoroutine(flag, std::move(routine), screen, std::move(interrupted));
    }

    Lifetime screen{"screen"};
};

TEST_F(RoutineHost, AFlagStopsOnlyItsUnfinishedRoutinesInOrder) {
    Host(CoroutineFlag::Turn, NoteAfter(1, "first"), [this] {
        trace << "first interrupted";
        // Starts under the very flag that is being stopped. The stop covers the routines it found
        // when it began, so this one survives and writes its note a second later.
        Host(CoroutineFlag::Turn, NoteAfter(1, "started meanwhile"));
    });
    Host(CoroutineFlag::Turn, NoteAfter(1, "second"), Noting("second interrupted"));
    Host(CoroutineFlag::Combo, NoteAfter(1, "other flag"));
    Host(CoroutineFlag::Turn, NoteAfter(0, "finished"), Noting("finished interrupted"));
    Step();
    StopCoroutine(CoroutineFlag::Turn);
    EXPECT_EQ(Diagnostics::Read("routines"), QJsonArray({"Combo", "Turn"}));
    Advance(2);
    EXPECT_THAT(trace,
                ElementsAre("finished", "first interrupted", "second interrupted", "other flag", "started meanwhile"));
}

TEST_F(RoutineHost, ARoutineCanStopItsOwnFlagInItsFirstStep) {
    // The callback and the flag are in place before the first step runs; otherwise the stop from
    // inside would miss the routine. The handle comes back already stopped.
    EXPECT_TRUE(Host(CoroutineFlag::Card, StopOwnFlag(), Noting("interrupted")).IsStopped());
    Step(3);
    EXPECT_THAT(trace, ElementsAre("interrupted"));
}

TEST_F(RoutineHost, ARoutineThatEndedWithAnotherFlagIsStillInterruptedButOneWhoseOwnerWentIsNot) {
    const RoutineHandle play = Host(CoroutineFlag::PlayCards, NoteAfter(1, "played"));
    // Waits for a routine under another flag, so it falls with that one when PlayCards is stopped.
    // It did not finish, though, and its own callback is still called.
    Host(CoroutineFlag::Turn, Follow(play), Noting("turn interrupted"));
    Lifetime owner;
    StartCoroutine(CoroutineFlag::Turn, NoteAfter(0, "owned"), owner, Noting("owned interrupted"));
    owner.End();
    StopCoroutine(CoroutineFlag::PlayCards);
    Advance(2);
    StopCoroutine(CoroutineFlag::Turn);
    EXPECT_THAT(trace, ElementsAre("turn interrupted"));
}

TEST_F(RoutineHost, ARoutineStoppedByItsHandleIsStillInterruptedByItsFlag) {
    const RoutineHandle stopped = Host(CoroutineFlag::Quest, NoteAfter(1, "stopped"), Noting("interrupted"));
    Host(CoroutineFlag::Quest, NoteAfter(0, "finished"), Noting("finished interrupted"));
    // Stopping by handle calls no callback. The flag keeps it for its next stop, and a second stop
    // finds it used up.
    StopCoroutine(stopped);
    Advance(2);
    EXPECT_THAT(trace, ElementsAre("finished"));
    StopCoroutine(CoroutineFlag::Quest);
    StopCoroutine(CoroutineFlag::Quest);
    EXPECT_THAT(trace, ElementsAre("finished", "interrupted"));
}

TEST_F(RoutineHost, ARecordFollowsItsRoutineAndKeepsItsStatusWhenStoppedByItsHandle) {
    EXPECT_EQ(CoroutineWithData(NoteNow("at once")).Status(), CoroutineStatus::Completed);
    const CoroutineWithData finishing(NoteAfter(1, "later"));
    const CoroutineWithData stopped(NoteAfter(1, "never"));
    EXPECT_EQ(finishing.Status(), CoroutineStatus::Running);
    stopped.Coroutine().Stop();
    Advance(2);
    EXPECT_EQ(finishing.Status(), CoroutineStatus::Completed);
    // The status changes when the routine reaches its end. A stop by handle is not an end, so
    // Running here does not mean that the routine will go on.
    EXPECT_EQ(stopped.Status(), CoroutineStatus::Running);
    EXPECT_THAT(trace, ElementsAre("at once", "later"));
    // Its handle is the one that others wait on.
    const CoroutineWithData awaited(NoteAfter(1, "awaited"));
    Await(Follow(awaited.Coroutine()));
    EXPECT_EQ(trace.back(), "awaited");
}

TEST_F(RoutineHost, ARecordKeepsWhatItsRoutineLastHandedOut) {
    const CoroutineWithData record(HandOut());
    EXPECT_FALSE(record.Result().has_value());
    Step();
    EXPECT_EQ(std::any_cast<int>(record.Result()), 1);
    Step();
    EXPECT_EQ(std::any_cast<QString>(record.Result()), "two");
    Step();
    EXPECT_EQ(record.Result().type(), typeid(Wait));
    Advance(0.9);
    EXPECT_EQ(record.Status(), CoroutineStatus::Running) << "A wait that is handed out is waited for";
    Advance(0.2);
    EXPECT_EQ(record.Status(), CoroutineStatus::Completed);
    EXPECT_THAT(trace, ElementsAre("handed out"));
    EXPECT_EQ(record.Result().type(), typeid(Wait)) << "Kept after the end";
}

TEST_F(RoutineHost, AListRunsInTurnOrAllAtOnce) {
    for (const bool parallel : {false, true}) {
        std::vector<Routine> routines;
        routines.push_back(NoteAfter(2, "slow"));
        routines.push_back(NoteAfter(1, "quick"));
        const double started = Time::Now();
        Await(RunCoroutines(CoroutineFlag::Card, std::move(routines), parallel, screen));
        // In turn the delays add up, 2 + 1 = 3 seconds; at once the longest counts, 2 seconds. The
        // notes follow: list order first, then quickest first.
        EXPECT_NEAR(Time::Now() - started, parallel ? 2 : 3, 0.05);
    }
    EXPECT_THAT(trace, ElementsAre("slow", "quick", "quick", "slow"));

    // Started all at once, they go with their owner, and so does the list that waits for them.
    std::vector<Routine> owned;
    owned.push_back(NoteAfter(1, "owned"));
    owned.push_back(NoteAfter(2, "owned too"));
    const RoutineHandle list = RunCoroutines(CoroutineFlag::Card, std::move(owned), true, screen).Start();
    Step();
    screen.End();
    Advance(3);
    EXPECT_TRUE(list.IsStopped());
    EXPECT_THAT(trace, ElementsAre("slow", "quick", "quick", "slow"));
    EXPECT_TRUE(Host(CoroutineFlag::Card, NoteAfter(0, "after its owner")).IsStopped());
    EXPECT_EQ(trace.size(), 4);
}

TEST_F(RoutineHost, OneBackPressEndsEveryWaitAndAStoppedWaitLeavesNoAction) {
    const auto backKey = std::make_shared<BackKeyService>();
    GameServices::RegisterService<IBackKeyService>(backKey);
    CoroutineTools::WaitForBackKey().Start().Stop();
    EXPECT_THAT(backKey->DescribeActions(), IsEmpty());

    const RoutineHandle first = CoroutineTools::WaitForBackKey().Start();
    const RoutineHandle second = CoroutineTools::WaitForAnyTouchOrBackKey().Start();
    Step(3);
    EXPECT_TRUE(first.IsRunning() && second.IsRunning());
    backKey->ExecuteBackKey();
    Step();
    EXPECT_FALSE(first.IsRunning() || second.IsRunning());
    EXPECT_THAT(backKey->DescribeActions(), IsEmpty());

    const auto panel = LoadQml("Item { width: 200; height: 200 }");
    const RoutineHandle outside = CoroutineTools::WaitForAnyTouchOutsideRectOrBackKey(panel.get()).Start();
    TapAt({100, 100});
    EXPECT_TRUE(outside.IsRunning());
    TapAt({400, 700});
    EXPECT_FALSE(outside.IsRunning());
}

TEST_F(RoutineHost, LimitedWaitsCountTheirChecksInGameTime) {
    int checks = 0;
    // The condition only counts its calls and does not come true; 3 is the number of checks
    // allowed, not a time.
    const Task<> limited = TaskTools::WaitUntilOrTimeOut([&] { return ++checks < 0; }, 3);
    // With game time standing still the pause between checks does not pass, so the count stays at
    // the first.
    Time::SetScale(0);
    Advance(1);
    EXPECT_EQ(checks, 1);
    Time::SetScale(1);
    EXPECT_THROW(Await(limited), TimeoutError);
    EXPECT_EQ(checks, 3);

    // A wait for a task is over in the frame in which the task is, or when its waits would have run out.
    for (const auto& [taskSeconds, waited] : {std::pair(0.05, 0.05), std::pair(2.0, 1.0)}) {
        const double started = Time::Now();
        // The limits give 10 times 100 ms, which is 1 second. A task of 0.05 seconds ends the wait
        // early, one of 2 seconds is left behind after 1 second, and unlike the wait above this
        // one throws nothing.
        Await(TaskTools::WaitOrTimeOut(HandleAfter(taskSeconds, "slow task"), 10, 100));
        EXPECT_NEAR(Time::Now() - started, waited, 0.02) << taskSeconds;
    }
    // So it is when the task ends after the frame's tasks have run, as a database's answer does.
    const TaskSource<> answer;
    const Task<> waiting = TaskTools::WaitOrTimeOut(answer.AsTask(), 10, 100);
    // The lambda captures a copy of the source; copies share one task, which is why this answer
    // ends the wait.
    FrameLoop::Post(Phase::EndOfFrame, [answer] { answer.SetResult(); });
    Step(1);
    EXPECT_TRUE(waiting.IsCompleted());
}

TEST_F(RoutineHost, AnAsyncEventCallsEveryHandlerBeforeWaitingAndOutlastsAStoppedOne) {
    const Lifetime owner;
    TaskSource<> abandoned;
    MultiTaskAsyncDelegate<int> event;
    event.Subscribe(owner, [&](int) { return abandoned.AsTask(); });
    event.Subscribe(owner, [](int seconds) { return HandleAfter(seconds, "slow"); });
    event.Subscribe(owner, [](int) { return HandleAfter(0, "quick", true); });
    const Task<> raised = event.Invoke(2);
    abandoned.Stop();
    EXPECT_THAT(trace, ElementsAre("slow", "quick"));
    Advance(1);
    // The third handler has failed by now, but its error waits for the slow handler, which needs 2
    // seconds.
    EXPECT_FALSE(raised.IsCompleted());
    EXPECT_THAT([&] { Await(raised); }, testing::ThrowsMessage<Error>("quick failed"));

    // One made to call its handlers one after another calls them all at once as soon as one is added.
    trace.clear();
    MultiTaskAsyncDelegate<int> serial(false);
    serial.Subscribe(owner, [](int seconds) { return HandleAfter(seconds, "first"); });
    serial.Subscribe(owner, [](int seconds) { return HandleAfter(seconds, "second"); });
    const Task<> both = serial.Invoke(1);
    EXPECT_THAT(trace, ElementsAre("first", "second"));
    Await(both);
}

TEST_F(RoutineHost, TimersKeepTheirPeriodThroughPausesAndLongFrames) {
    int ticks = 0;
    const auto endless = Timer::RunWithDelay(5, [&] { ++ticks; }, StopWatch::Endless);
    Timer::RunWithDelay(1, Noting("once"));
    Timer::RunWithDelay(1, Noting("never"), 0);
    Advance(6);
    // One second of the second period has passed before the pause, and the 2 paused seconds do not
    // count: 1 + 3.9 = 4.9 is still short of 5, and 0.2 more brings the tick.
    endless->Paused = true;
    Advance(2);
    endless->Paused = false;
    Advance(3.9);
    EXPECT_EQ(ticks, 1);
    Advance(0.2);
    EXPECT_EQ(ticks, 2);
    Time::SetScale(900);
    // One frame at this scale spans three periods, and each gets its own call, from 2 ticks to 5,
    // instead of one for the whole frame.
    Step();
    EXPECT_EQ(ticks, 5);
    EXPECT_THAT(trace, ElementsAre("once"));
    EXPECT_THROW(Timer::RunWithDelay(0, {}, StopWatch::Endless), Error);
}

}  // namespace

}  // namespace vellmoor
