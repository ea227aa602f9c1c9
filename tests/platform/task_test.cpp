/*
 * Drives coroutines frame by frame and checks when they start, in what order they resume, how
 * stops and failures pass between them, and how event handlers run. Small helper coroutines append
 * their names to the shared trace as they get past a wait, and some add a "gone" entry when their
 * frame is destroyed, so the order of entries shows the order of resumption and cleanup. Tests
 * move time on with Step, with Await or with FrameLoop::Step, and then compare the trace or the
 * state of a handle.
 */
#include <thread>

#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Coroutines = EngineTest;

QStringList trace;

Routine Mark(QString name, Wait wait) {
    // Runs on a normal end and on a stop alike, so a stopped routine leaves "gone" without its
    // name, and a finished one leaves its name first.
    const auto guard = qScopeGuard([&] { trace << name + " gone"; });
    co_await std::move(wait);
    trace << name;
}

Task<> MarkInTask(QString name, Wait wait) {
    co_await std::move(wait);
    trace << name;
}

template <class Awaitable>
Routine After(QString name, Awaitable awaitable) {
    const auto guard = qScopeGuard([&] { trace << name + " gone"; });
    co_await std::move(awaitable);
    trace << name;
}

Task<int> Doubled(Task<int> task) {
    co_return 2 * co_await task;
}

Task<> FailNextFrame() {
    co_await NextFrame();
    throw Error("boom");
}

// Stops the group that it runs in. With waitsFirst false this happens while group.Start is still
// running, before the caller has its handle.
Routine StopGroup(RoutineGroup* group, bool waitsFirst) {
    const auto guard = qScopeGuard([] { trace << "inner gone"; });
    if (waitsFirst) co_await NextFrame();
    group->StopAll();
    trace << "runs on to its next wait";
    // The stop takes hold at this wait. Mark's body never begins, so its guard is never made and
    // leaves no "gone" entry.
    co_await Mark("never started", NextFrame());
    trace << "never reached";
}

TEST_F(Coroutines, ATaskStartsAtOnceAndServesEveryAwaiter) {
    const TaskSource<int> source;
    const Task<int> first = Doubled(source.AsTask());
    const Task<int> second = Doubled(first);
    const Task<int> third = Doubled(first);
    EXPECT_FALSE(first.IsCompleted());

    source.SetResult(3);
    // A second result is ignored: 3 doubled twice gives 12.
    source.SetResult(100);
    EXPECT_EQ(second.Result(), 12);
    EXPECT_EQ(third.Result(), 12);
    EXPECT_EQ(Doubled(first).Result(), 12) << "awaiting a finished task does not yield";
}

TEST_F(Coroutines, WaitersResumeByPhaseAndThenInTheOrderTheyBeganToWait) {
    Mark("end", EndOfFrame()).Start();
    // 0.01 s is shorter than a frame of 1/60 s, so this wait is over in the same step as
    // NextFrame.
    Mark("first", Seconds(0.01)).Start();
    Mark("second", NextFrame()).Start();
    MarkInTask("task", NextFrame());
    const Routine unstarted = Mark("unstarted", NextFrame());
    Step();
    // The pattern keeps single words only, which drops the "gone" entries.
    EXPECT_THAT(trace.filter(QRegularExpression("^\\w+$")), ElementsAre("task", "first", "second", "end"));
}

TEST_F(Coroutines, TimeScaleGovernsGameWaitsOnly) {
    const Task<> game = MarkInTask("game", Seconds(0.5));
    const Task<> real = MarkInTask("real", RealSeconds(0.5));
    Time::SetScale(0);
    // At scale 0 only real time passes: 30 steps of 1/60 s make the 0.5 s. At scale 2 the game
    // wait needs just 15.
    Step(29);
    EXPECT_FALSE(real.IsCompleted());
    Step();
    EXPECT_TRUE(real.IsCompleted());

    Time::SetScale(2);
    Step(14);
    EXPECT_FALSE(game.IsCompleted());
    Step();
    EXPECT_TRUE(game.IsCompleted());
}

// Each step takes `work` and then waits for a later frame only if its frame is busy; gives the frames it ran in.
Task<std::vector<std::int64_t>> SpreadSteps(int steps, std::chrono::milliseconds work) {
    std::vector<std::int64_t> frames;
    for (int step = 0; step < steps; ++step) {
        std::this_thread::sleep_for(work);
        frames.push_back(Time::Frame());
        co_await NextFrameIfBusy();
    }
    co_return frames;
}

// Work that waits for a later frame only so that no frame runs long goes on at once while the game loads on the real
// clock, for as long as the frame has time for it; in play it keeps to its frames, and stepped play always waits, so
// that it repeats exactly.
TEST_F(Coroutines, WhileLoadingABusyFramesWaitIsSkippedWhileTheFrameHasTimeToSpare) {
    using std::chrono::milliseconds;
    struct Case {
        bool isOnRealClock, isLoading;
        milliseconds work;
        // Frames are counted from 1, the frame of the first step. With 6 ms of work the frame
        // still has time after one step but not after two, at 12 ms, so the third moves to frame
        // 2.
        std::vector<std::int64_t> frames;
    };
    for (const auto& [isOnRealClock, isLoading, work, frames] : {
             Case{false, false, milliseconds(0), {1, 2, 3}},
             Case{false, true, milliseconds(0), {1, 2, 3}},
             Case{true, false, milliseconds(0), {1, 2, 3}},
             Case{true, true, milliseconds(0), {1, 1, 1}},
             Case{true, true, milliseconds(6), {1, 1, 2}},
         }) {
        SCOPED_TRACE(testing::Message() << isOnRealClock << isLoading << work.count());
        std::optional<FrameLoop::Patience> loading;
        if (isLoading) loading.emplace();
        const std::int64_t first = Time::Frame() + 1;
        // Holds no job until the posted call fills it in the next frame, which is why the loop
        // also asks for GetJob().
        Task<std::vector<std::int64_t>> steps;
        FrameLoop::Post(Phase::Tasks, [&] { steps = SpreadSteps(3, work); });
        while (!steps.IsCompleted() || !steps.GetJob()) FrameLoop::Step(1.0 / 60, isOnRealClock);
        std::vector<std::int64_t> ran = steps.Result();
        for (std::int64_t& frame : ran) frame -= first - 1;
        EXPECT_EQ(ran, frames);
    }
}

TEST_F(Coroutines, ARoutineMayStopItsOwnGroup) {
    for (const bool waitsFirst : {false, true}) {
        trace.clear();
        RoutineGroup group;
        const RoutineHandle outer = group.Start(After("outer", StopGroup(&group, waitsFirst)));
        Step(3);
        EXPECT_TRUE(outer.IsStopped());
        EXPECT_THAT(trace, ElementsAre("runs on to its next wait", "inner gone", "outer gone"));
    }
    EXPECT_THAT(Job::Unfinished(), IsEmpty());
}

TEST_F(Coroutines, AWaiterEndsWithAStoppedRoutineUnlessItSaysOtherwise) {
    const RoutineHandle target = Mark("target", Seconds(10)).Start();
    const RoutineHandle dependent = After("dependent", target).Start();
    After("survivor", UntilEnded(target)).Start();
    After("bystander", target).Start().Stop();
    EXPECT_TRUE(target.IsRunning()) << "stopping a waiter leaves the routine that it waits for";

    // Drops the entry that the stopped bystander left.
    trace.clear();
    target.Stop();
    EXPECT_TRUE(dependent.IsStopped());
    Step();
    EXPECT_THAT(trace, ElementsAre("target gone", "dependent gone", "survivor", "survivor gone"));
    EXPECT_TRUE(After("late", target).Start().IsStopped());
}

TEST_F(Coroutines, AnAbandonedSourceStopsItsWaiters) {
    // The temporary source is destroyed at the end of this statement without having set a result.
    const Task<int> waiter = Doubled(TaskSource<int>().AsTask());
    EXPECT_TRUE(waiter.IsStopped());
    EXPECT_THAT(Job::Unfinished(), IsEmpty());
}

TEST_F(Coroutines, AFailureReachesItsAwaiterOrElseTheSinkOnce) {
    EXPECT_THROW(Await(After("nested", After("deeper", FailNextFrame()))), Error);
    EXPECT_THROW(Await(Mark("polling", Until([]() -> bool { return Time::Frame() > 2 ? throw Error("x") : false; }))),
                 Error);
    EXPECT_THAT(UnexpectedErrors(), IsEmpty());

    FailNextFrame();
    // Holding a handle is not awaiting. The task's failure passes to this routine and is reported
    // once there, which with the unawaited task above makes two.
    const RoutineHandle kept = After("routine", FailNextFrame()).Start();
    Step(2);
    EXPECT_EQ(UnexpectedErrors().size(), 2);
    ExpectError("boom");
}

struct Counter : Shared {
    Task<int> Next() {
        co_await NextFrame();
        co_return ++count;
    }
    int count = 41;
};

TEST_F(Coroutines, AMemberCoroutineKeepsItsObjectAlive) {
    auto counter = std::make_shared<Counter>();
    const std::weak_ptr<Counter> watch = counter;
    // The temporary pointer dies with this statement, so from here only the suspended coroutine
    // owns the counter.
    const Task<int> next = std::exchange(counter, nullptr)->Next();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(Await(next), 42);
    EXPECT_TRUE(watch.expired());
}

TEST(Events, RunOverACopyAndSkipEndedOwners) {
    Event<int> event;
    Lifetime first, removed, ended, added;
    // The call goes over the handlers as they stood when it began: "removed" still runs though
    // just unsubscribed, "ended" is skipped because its lifetime is over, and the added handler
    // misses 1 and first sees 2.
    event.Subscribe(first, [&] {
        trace << "first";
        event.Unsubscribe(first);
        event.Unsubscribe(removed);
        ended.End();
        event.Subscribe(added, [](int value) { trace << QString::number(value); });
    });
    event.Subscribe(removed, [] { trace << "removed"; });
    event.Subscribe(ended, [] { trace << "ended"; });

    event(1);
    event(2);
    EXPECT_THAT(trace, ElementsAre("first", "removed", "2"));
}

}  // namespace
}  // namespace vellmoor
