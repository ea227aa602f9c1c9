#include "platform/engine.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>

#include "platform/async/frame_loop.h"
#include "platform/scene/input.h"
#include "platform/scene/rest.h"
#include "platform/scene/stage.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

// A frame whose work fits is followed at the very next deadline; a late one is followed at once, so that running a
// little over costs only what it ran over, not a whole interval. A timed wait that ends before the next deadline moves
// it to the wait's end, never before the frame's own end.
TEST(FrameDeadlines, KeepToTheirGridAndALateFrameIsFollowedAtOnce) {
    constexpr double kPeriod = 1.0 / 60;
    struct Case {
        double deadline, now, next;
        std::optional<double> wake;
    };
    for (const auto& [deadline, now, next, wake] : {
             Case{0, 0.004, kPeriod},                                  // An early finish waits for the next deadline.
             Case{kPeriod, 2 * kPeriod, 2 * kPeriod},                  // Right on time.
             Case{kPeriod, 2 * kPeriod + 0.001, 2 * kPeriod + 0.001},  // A millisecond over.
             Case{10 * kPeriod, 13.5 * kPeriod, 13.5 * kPeriod},       // Over three intervals late.
             Case{0, 0.004, 0.009, 0.009},                             // A wait ends before the next deadline.
             Case{0, 0.004, 0.004, 0.002},                             // It ended while the frame ran: at once.
             Case{0, 0.004, kPeriod, 0.5},                             // It ends later: the grid holds.
             Case{kPeriod, 2 * kPeriod + 0.001, 2 * kPeriod + 0.001, 0.0},  // A late frame is followed at once still.
         }) {
        EXPECT_NEAR(NextFrameDeadline(deadline, kPeriod, now, wake), next, 1e-9) << deadline << " at " << now;
    }
    // After a wake the grid counts from it.
    EXPECT_NEAR(NextFrameDeadline(0.009, kPeriod, 0.012), 0.009 + kPeriod, 1e-9);
    // Many frames on time: still on the grid of the first.
    double deadline = 0;
    for (int frame = 0; frame < 100'000; ++frame) deadline = NextFrameDeadline(deadline, kPeriod, deadline);
    EXPECT_NEAR(deadline, 100'000 * kPeriod, 1e-6);
}

using RealClock = EngineTest;

// On the real clock a screen where only the ambient motion moves is drawn less often once it is at rest, and the first
// touch then is taken and drawn in the very next frame, as if there had been no rest.
TEST_F(RealClock, ATouchAtRestIsAnsweredAndDrawnInTheNextFrame) {
    const auto moving = LoadQml(R"(Rectangle { width: 40; height: 40
        NumberAnimation on x { from: 0; to: 500; duration: 2000; loops: Animation.Infinite } })");
    // The window's coming, and the pointer's entering it, stir the game before it rests.
    Stage::Window().show();
    QCoreApplication::processEvents();
    Advance(Rest::kAfterSeconds + 0.5);
    ASSERT_TRUE(Rest::IsResting());

    int draws = 0;
    QObject::connect(&Stage::Window(), &QQuickWindow::frameSwapped, moving.get(), [&] { ++draws; });
    struct Seen {
        int drawsBefore = 0;
        bool pressed = false;
    };
    std::vector<Seen> frames;
    // Just after a drawing at rest, when the next frame would not have been drawn.
    constexpr int kTouchedAfter = 40;
    static_assert(kTouchedAfter % Rest::kFramesADrawingAtRest == 0);
    const Lifetime watching;
    FrameLoop::EveryFrame(Phase::EndOfFrame, watching, [&] {
        frames.push_back({draws, Input::PointerPressed()});
        if (frames.size() != kTouchedAfter) return;
        // Posted, the press comes between this frame's drawing and the next frame, as a player's does.
        const QPointF at(20, 20);
        QCoreApplication::postEvent(&Stage::Window(), new QMouseEvent(QEvent::MouseButtonPress, at, at, at,
                                                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    });
    RunOnRealClock(1);

    ASSERT_GT(frames.size(), kTouchedAfter + 2);
    const int restingDraws = frames[kTouchedAfter].drawsBefore - frames[1].drawsBefore;
    EXPECT_LE(restingDraws, (kTouchedAfter - 1) / Rest::kFramesADrawingAtRest + 1) << "the rest was not kept";
    EXPECT_GE(restingDraws, (kTouchedAfter - 1) / Rest::kFramesADrawingAtRest - 1) << "the ambient motion stood still";
    EXPECT_FALSE(frames[kTouchedAfter - 1].pressed);
    EXPECT_TRUE(frames[kTouchedAfter].pressed) << "the touch waited for a later frame";
    EXPECT_EQ(frames[kTouchedAfter + 1].drawsBefore, frames[kTouchedAfter].drawsBefore + 1)
        << "the frame that took the touch was not drawn";
    EXPECT_FALSE(Rest::IsResting());
}

}  // namespace
}  // namespace vellmoor
