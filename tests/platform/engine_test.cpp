#include "platform/engine.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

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

// Starts an engine as the game does, with work of its own in the first frame, and runs ten frames: whether the window
// waited for the first frame's work, was shown, and drawn, and the canvas built only when asked for. In a process of
// its own, as an engine runs once in a process.
[[noreturn]] void StartWithTheWindowMadeWhenAsked(bool isAsked) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QTemporaryDir data;
    Engine::Prepare();
    int argc = 1;
    char* argv[] = {program_invocation_name, nullptr};
    const QGuiApplication application(argc, argv);
    Engine engine({.dataFolder = data.path(),
                   .showsWindowAtOnce = true,
                   .buildsCanvasLater = true,
                   .makesWindowWhenAsked = true});
    bool hadWindow = Stage::HasWindow();
    FrameLoop::Post(Phase::Tasks, [&] {
        hadWindow = hadWindow || Stage::HasWindow();
        if (isAsked) Engine::BuildCanvas();
    });
    int frames = 0;
    int draws = 0;
    bool wasShown = false;
    engine.RunWhile([&](const FrameTiming&) {
        if (++frames == 1) {
            wasShown = Stage::Window().isVisible();
            QObject::connect(&Stage::Window(), &QQuickWindow::frameSwapped, [&] { ++draws; });
            Stage::Window().requestUpdate();
        }
        return frames < 10;
    });
    std::fprintf(stderr, "window before the first work %d, shown %d, drawings %d, canvas %d\n", hadWindow, wasShown,
                 draws, Engine::HasCanvas());
    std::_Exit(!hadWindow && wasShown && draws > 0 && Engine::HasCanvas() == isAsked ? 0 : 1);
}

// As the game starts: the window, whose graphics driver takes most of the time before the first frame, is made only
// when something asks for it, so the first frame's work begins without it; the window made in that frame is shown and
// drawn, and one that nothing asked for is made after the frame's work, shown and drawn as well.
TEST(WindowMadeWhenAsked, LetsTheFirstFrameBeginWithoutItAndIsShownAndDrawn) {
    EXPECT_EXIT(StartWithTheWindowMadeWhenAsked(true), testing::ExitedWithCode(0), "")
        << "asked for in the first frame";
    EXPECT_EXIT(StartWithTheWindowMadeWhenAsked(false), testing::ExitedWithCode(0), "") << "not asked for";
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
