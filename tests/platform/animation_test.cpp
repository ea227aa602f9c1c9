/*
 * Drives tweens, animator clips and backdrops inside a test engine and checks what they leave on
 * real QML items. Each fixture loads its items first; a test then starts a motion, pushes the
 * clock on with Advance in seconds or Step in frames, and reads back positions, task states, cues
 * or logged lines. Motion and waiting share the engine's clock, so the order of start, step and
 * check is part of what is tested. The matrix test stands apart: it needs no engine and compares
 * mapped points.
 */
#include <private/qquickitem_p.h>

#include "core/tween_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/backdrop_view.h"
#include "platform/animation/distortion.h"
#include "platform/assets/archive.h"
#include "platform/async/time.h"
#include "platform/scene/placement.h"
#include "platform/scene/rest.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

// Turns a tween into a task, so that a test can tell a tween that ran to its end from one that was
// killed: the first completes the task, the second stops it.
Task<> Awaiting(Tween tween) {
    co_await tween;
}

class Tweening : public EngineTest {
protected:
    // The doubled scale sets the box's own coordinates apart from the world's: 10 along its x is
    // 20 in the world.
    Ref<QQuickItem> root = LoadQml("Item { scale: 2; Item { id: box; width: 10; height: 10 } }");
    QQuickItem* box = Find("box");
};

// Left alone, with only endless tweens running, the game rests; a tween with an end or a touch stirs it for a while.
TEST_F(Tweening, TheGameRestsWhenOnlyTheAmbientMotionMoves) {
    Tweens::LocalMoveY(box, 20, 1).SetLoops(Tween::kForever, LoopType::Yoyo);
    Advance(Rest::kAfterSeconds + 0.5);
    EXPECT_TRUE(Rest::IsResting());

    Tweens::LocalMoveX(box, 100, 2);
    Step();
    EXPECT_FALSE(Rest::IsResting());
    // The rest is counted from the tween's end, not its start: this stops 0.1 seconds short of it,
    // and the 0.2 seconds that follow pass it by 0.1.
    Advance(2 + Rest::kAfterSeconds - 0.1);
    EXPECT_FALSE(Rest::IsResting()) << "The moving tween ended only two seconds in";
    Advance(0.2);
    EXPECT_TRUE(Rest::IsResting());

    TapAt({270, 480});
    EXPECT_FALSE(Rest::IsResting());
}

// A night sky whose clouds drift, with stars.
constexpr char kNight[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 540 960" data-particles="stars">
    <g id="sky"><rect width="540" height="960" fill="#223"/></g>
    <g id="clouds" data-motion="drift"><rect x="40" y="100" width="300" height="60" fill="#889"/></g></svg>)";

class Backdrops : public EngineTest {
protected:
    void SetUp() override { Archives::Provide("scenery", {{"night.backdrop.svg", kNight}}); }

    // Qt Quick sets the Content bit when an item calls update() and clears it when the scene is
    // next synchronised for drawing, so the bit tells whether a drawing has been asked for since
    // the last one.
    static bool IsToBeDrawn(QQuickItem* item) {
        return (QQuickItemPrivate::get(item)->dirtyAttributes & QQuickItemPrivate::Content) != 0;
    }
};

// A backdrop asks for a drawing in every frame that moves it. A still one, under a screen that covers it, keeps its
// layers where they begin and has no particles, so that a screen at rest over it is drawn only when something changes.
TEST_F(Backdrops, AStillOneAsksForNoDrawingAndHasNoParticles) {
    const auto backdrops = LoadQml(R"(Item {
        width: 540; height: 960
        Backdrop { objectName: "moving"; anchors.fill: parent; source: "scenery/night" }
        Backdrop { objectName: "still"; anchors.fill: parent; source: "scenery/night"; still: true } })");
    auto* moving = Find<BackdropView>("moving");
    auto* still = Find<BackdropView>("still");
    Step();
    EXPECT_EQ(moving->ParticleKind(), "stars");
    EXPECT_EQ(still->ParticleKind(), "");

    // Drawing once clears the marks left by loading; without it the still backdrop would show its
    // first request, not a new one.
    Screenshot();
    Step(3);
    EXPECT_TRUE(IsToBeDrawn(moving));
    EXPECT_FALSE(IsToBeDrawn(still));
    still->setHeight(900);
    EXPECT_TRUE(IsToBeDrawn(still)) << "a still backdrop is drawn again when its size changes";

    still->setProperty("still", false);
    EXPECT_EQ(still->ParticleKind(), "stars") << "set moving, it has its particles back";
    Screenshot();
    Step();
    EXPECT_TRUE(IsToBeDrawn(still));
}

TEST_F(Tweening, StartsFromTheValueFoundAfterItsDelayAndEndsExactly) {
    const Task<> done = Awaiting(Tweens::LocalMoveX(box, 100, 1).SetEase(Ease::Linear).SetDelay(0.5));
    Advance(0.25);
    // Moved while the delay still runs, so the tween must start from 50: half a second into its
    // one second it is at 50 + (100 - 50) * 0.5 = 75. A start read at creation would give 50
    // there.
    box->setX(50);
    Advance(0.75);
    EXPECT_NEAR(box->x(), 75, 0.01);
    Advance(0.5);
    EXPECT_EQ(box->x(), 100);
    EXPECT_TRUE(done.IsCompleted() && !done.IsStopped());
}

TEST_F(Tweening, OnlyRealTimeTweensMoveInThePause) {
    Time::SetScale(0);
    Tweens::Scale(box, 3, 0.1);
    Tweens::Fade(box, 0, 0.1).SetRealTime();
    Advance(0.5);
    EXPECT_EQ(box->scale(), 1);
    EXPECT_EQ(box->opacity(), 0);
}

TEST_F(Tweening, PathsKeepAnEvenSpeedInTheWorldAndTurnsTakeTheShortWay) {
    SetWorldPosition(box, {0, 0});
    box->setRotation(350);
    // The path is 30 + 90 = 120 long, so half the time covers 60: the whole first leg and 30 of
    // the second. Equal time for each leg would leave the box at the corner, (30, 0).
    Tweens::Path(box, {{30, 0}, {30, 90}}, 1).SetEase(Ease::Linear);
    // From 350 to 30 the short way is 40 degrees forward through 0, so halfway is 370, which reads
    // as 10; the long way would pass 190.
    Tweens::Rotate(box, 30, 1).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_LT(QLineF(WorldPosition(box), {30, 30}).length(), 0.01);
    EXPECT_NEAR(box->rotation(), 10, 0.01);
}

TEST_F(Tweening, AKilledTweenNeverCompletesAndStopsItsWaiter) {
    TweenManager manager;
    // Any callback that runs after its tween or sequence was killed fails the test by itself.
    const auto fail = [] { ADD_FAILURE(); };
    const Task<> stopped = Awaiting(manager.DoScale(root.get(), 5, 1).OnComplete(fail));
    const Task<> sequenced = Awaiting(manager.Sequence().AppendInterval(1).AppendCallback(fail));
    // Not made through the manager, so StopAllTweens is not what ends it: it stops because the
    // item its fade works on is destroyed.
    const Task<> orphaned = Awaiting(Tweens::NewSequence().Append(Tweens::Fade(box, 0, 1)).AppendCallback(fail));
    Advance(0.2);
    manager.StopAllTweens();
    Destroy(box);
    Advance(1);
    EXPECT_LT(root->scale(), 5);
    EXPECT_TRUE(stopped.IsStopped() && sequenced.IsStopped() && orphaned.IsStopped());
    EXPECT_FALSE(manager.DoMove(box, {1, 1}, 1));
}

TEST_F(Tweening, ASequenceKeepsItsOrderThroughLoopsEvenWithinOneFrame) {
    std::vector<double> seen;
    // Adds x and y so that one number shows both joined tweens: 15 is 10 + 5, and 25 is 20 + 5.
    // The second 0 shows that a new round begins with both values set back.
    const auto note = [&] { seen.push_back(box->x() + box->y()); };
    Tweens::NewSequence()
        .AppendCallback(note)
        .Append(Tweens::LocalMoveX(box, 10, 0.1))
        .Join(Tweens::LocalMoveY(box, 5, 0.1))
        .AppendCallback(note)
        .AppendInterval(0.1)
        .Append(Tweens::LocalMoveX(box, 20, 0.1))
        .SetLoops(2)
        .OnComplete(note);
    // Two rounds take 0.6 seconds. At this speed a frame of a sixtieth of a second covers about
    // 1.67, so callbacks and tweens all fall due together and only the sequence's own order can
    // keep them apart.
    Time::SetScale(100);
    Step(2);
    EXPECT_THAT(seen, ElementsAre(0, 15, 0, 15, 25));
}

TEST_F(Tweening, YoyosAndInterruptedPunchesLeaveTheItemWhereItWas) {
    const QPointF home = WorldPosition(box);
    const Tween punch = Tweens::PunchPosition(box, {40, 0}, 5);
    // Two yoyo rounds go to 80 and back in 0.4 seconds, so y is home again while the five-second
    // punch still runs; what is left of the offset is the punch's, and killing it must take that
    // away.
    Await(Tweens::LocalMoveY(box, 80, 0.2).SetLoops(2, LoopType::Yoyo).AsTask());
    EXPECT_NE(WorldPosition(box), home);
    punch.Kill();
    EXPECT_EQ(WorldPosition(box), home);
}

// The renderer draws in batches only what lies under matrices marked as flat: under one marked as turning in depth it
// draws item by item, with a second copy of each program. A distortion and a placed transform keep the mark true.
TEST(FlatMatrices, DistortionsAndPlacedTransformsMapAsBeforeAndStayMarkedFlat) {
    // Rotation in these flags means a turn out of the plane; a turn within it has a flag of its
    // own, Rotation2D, and passes as flat.
    const auto isFlat = [](const QMatrix4x4& matrix) {
        return !(matrix.flags() & (QMatrix4x4::Rotation | QMatrix4x4::Perspective));
    };
    const auto expectNear = [](QPointF actual, QPointF expected) {
        EXPECT_NEAR(actual.x(), expected.x(), 1e-4);
        EXPECT_NEAR(actual.y(), expected.y(), 1e-4);
    };
    const QPointF point(7, -3);
    // The last case is a shear, which is neither a plain scale nor a turn: it takes (7, -3) to (7
    // + 4, 0.3 * 7 - 3) = (11, -0.9).
    for (const QTransform& transform :
         {QTransform(), QTransform::fromTranslate(5, 6), QTransform::fromScale(0.5, 2),
          QTransform().translate(40, 10).rotate(30).scale(1.5, 0.8), QTransform(1, 0.3, 0, 1, 4, 0)}) {
        SCOPED_TRACE(testing::Message() << transform.m11() << ' ' << transform.m12() << ' ' << transform.dx());
        const QMatrix4x4 matrix = FlatMatrix(transform);
        EXPECT_TRUE(isFlat(matrix));
        expectNear(matrix.map(point), transform.map(point));
    }
    // A turn about the Y axis needs the perspective part of the matrix, so marking it flat would
    // lose the depth.
    const QTransform tilted = QTransform().rotate(40, Qt::YAxis);
    EXPECT_FALSE(isFlat(FlatMatrix(tilted))) << "A turn in depth is still drawn as one";
    expectNear(FlatMatrix(tilted).map(point), tilted.map(point));

    QQuickItem item;
    item.setSize({20, 10});
    auto* distortion = new Distortion(&item);
    distortion->SetScaleX(0.5);
    distortion->SetScaleY(2);
    distortion->SetOffset({3, 4});
    // Starts with a translation to show that the distortion is multiplied onto what the matrix
    // already holds. The point ends at (111.5, -7).
    QMatrix4x4 matrix;
    matrix.translate(100, 0);
    distortion->applyTo(&matrix);
    EXPECT_TRUE(isFlat(matrix));
    // Scaled about the item's centre, (10, 5), then offset.
    expectNear(matrix.map(point), {100 + 10 + (7 - 10) * 0.5 + 3, 5 + (-3 - 5) * 2 + 4});
}

class Animating : public EngineTest {
protected:
    void SetUp() override {
        animator->OnCue.Subscribe(Owner::Forever(), [this](const QString& cue) { cues << cue; });
    }

    // Keys alternate time and value. Times are fractions of the clip, so "in" takes x from 10 to
    // 30 in its half second, unless inSeconds is set, as in "out". A cue without a time falls at
    // the start, and the cues of "in" are listed out of order on purpose of the check that they
    // still come in order of time.
    Ref<QQuickItem> box = LoadQml(R"(Rectangle { width: 10; height: 10
        property QtObject other: AnimatorController { initial: "idle"
            Clip { name: "idle"; Track { property: "x"; keys: [0, -7] } } }
        Animator { initial: "idle"
            Clip { name: "idle"; length: 1; loop: true; Cue { at: 0.5; name: "breath" } }
            Clip { name: "blink"; length: 0 }
            Clip { name: "in"; length: 0.5; next: "idle"
                Track { property: "x"; keys: [0, 10, 1, 30]; ease: Easing.Linear }
                Track { property: "color"; keys: [0, "black", 1, "red"] }
                Cue { at: 1; name: "end" } Cue { name: "start" } }
            Clip { name: "out"; length: 2; inSeconds: true; trigger: "leave"; from: ["in"]
                Track { property: "offsetY"; keys: [1, 0, 2, 50] } Cue { at: 1.5; name: "gone" } } } })");
    // Must stay below box: members are initialised in the order they are declared, and the
    // animator exists only once the QML is loaded.
    Animator* animator = FindAll<Animator>().front();
    QStringList cues;
};

TEST_F(Animating, PlaysTracksAndCuesAndMovesOnToTheNextState) {
    const Task<> played = animator->PlayAndWait("in");
    EXPECT_EQ(box->x(), 10);
    Advance(0.25);
    EXPECT_NEAR(box->x(), 20, 0.01);
    EXPECT_NEAR(box->property("color").value<QColor>().redF(), 0.5, 0.01);
    EXPECT_FALSE(played.IsCompleted());
    // "in" ends at 0.5 seconds and hands over to "idle", whose cue then falls at 1.0 and 2.0 of
    // the 2.25 seconds run: two breaths. Nothing in "idle" moves x, so it stays at 30.
    Advance(2);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_EQ(box->x(), 30);
    EXPECT_THAT(cues, ElementsAre("start", "end", "breath", "breath"));
}

// A loop is scenery from its first frame, even before it has played through once; a clip with an end stirs the game
// until it has played, and then so does its loop no longer.
TEST_F(Animating, ALoopRestsFromItsFirstFrameAndAClipWithAnEndStirsUntilItsEnd) {
    animator->Play("idle", 0);
    Advance(Rest::kAfterSeconds - 0.5);
    animator->Play("idle", 0);
    Advance(0.6);
    EXPECT_TRUE(Rest::IsResting()) << "the loop began again half a second before the rest was due";

    animator->Play("in");
    Step();
    EXPECT_FALSE(Rest::IsResting());
    Advance(0.5 + Rest::kAfterSeconds - 0.1);
    EXPECT_FALSE(Rest::IsResting()) << "the clip ended only half a second in, then looped";
    Advance(0.2);
    EXPECT_TRUE(Rest::IsResting());
}

TEST_F(Animating, AWaitEndsHoweverItsStateDoes) {
    // An unknown state gives a wait that is already over, so a caller is never held up by a
    // missing clip.
    EXPECT_TRUE(animator->PlayAndWait("unheard of").IsCompleted());
    // The play is first looked at in the next frame, even that of a state with no length.
    const Task<> blink = animator->PlayAndWait("blink");
    EXPECT_FALSE(blink.IsCompleted());
    Step();
    EXPECT_TRUE(blink.IsCompleted());
    // Destroying the box has to come last, since each round uses the box and its animator again.
    // Playing "out" anew also counts as an end for the wait on the earlier play.
    const std::function<void()> endings[] = {[&] { animator->Play("out"); }, [&] { box->setVisible(false); },
                                             [&] { Destroy(box); }};
    for (const auto& end : endings) {
        box->setVisible(true);
        const Task<> wait = animator->PlayAndWait("out");
        Step(2);
        EXPECT_FALSE(wait.IsCompleted());
        end();
        Step(2);
        EXPECT_TRUE(wait.IsCompleted() && !wait.IsStopped());
    }
}

TEST_F(Animating, AWaitThatGetsNowhereIsReportedUnlessTheGameIsPaused) {
    const Task<> wait = animator->PlayAndWait("out");
    animator->Pause();
    // The scale doubles as the expected number of reports: none in the 2100 paused frames, one in
    // the 2100 that run.
    for (const int scale : {0, 1}) {
        Time::SetScale(scale);
        Step(2100);
        EXPECT_EQ(Logged("Probably stuck in WaitForAnimationToEnd for animation 'out'").size(), scale);
    }
}

// One count for all the waits, begun again by each new one.
TEST_F(Animating, WaitsThatGetNowhereShareOneCountThatEachNewWaitBeginsAgain) {
    const auto other = LoadQml("Rectangle { Animator { Clip { name: \"out\"; length: 2 } } }");
    Animator* second = FindAll<Animator>().back();
    ASSERT_NE(second, animator);
    const Task<> first = animator->PlayAndWait("out");
    animator->Pause();
    Step(1500);
    const Task<> next = second->PlayAndWait("out");
    second->Pause();
    // The numbers fit a count to which each waiting play adds one a frame: 900 frames of two waits
    // make 1800 and 1100 make 2200, with the limit in between. Had the second wait not begun the
    // count again, the 1500 from before would have passed it here.
    Step(900);
    EXPECT_THAT(Logged("Probably stuck"), testing::IsEmpty());
    Step(200);
    EXPECT_THAT(Logged("Probably stuck"), testing::SizeIs(1));
}

TEST_F(Animating, TriggersPausesSkipsAndSwapsItsController) {
    animator->SetTrigger("leave");
    // "out" can be entered only from "in", so the trigger does nothing in "idle". "in" names no
    // trigger and answers to its own name.
    EXPECT_EQ(animator->CurrentState(), "idle");
    animator->SetTrigger("in");
    animator->SetTrigger("leave");
    const QPointF home = WorldPosition(box.get());
    animator->Pause();
    Advance(3);
    EXPECT_EQ(animator->NormalizedTime(), 0);
    // Skipping works in a pause too: it applies the last key, an offset of 50, and sends the cue
    // passed over. The cues of "in" are missing because it was left before a frame had run.
    animator->SkipToEnd();
    EXPECT_EQ(WorldPosition(box.get()), home + QPointF(0, 50));
    EXPECT_THAT(cues, ElementsAre("gone"));

    // The new controller's initial clip is applied within the call, with no frame in between.
    animator->SetController(box->property("other").value<QObject*>());
    EXPECT_EQ(box->x(), -7);
}

}  // namespace
}  // namespace vellmoor
