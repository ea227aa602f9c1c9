/*
 * Checks how a wait for a finite animation ends when the clip is replaced, stopped by its group or
 * loses its view. The routine handles tell the cases apart: one that is neither running nor
 * stopped has run to its end.
 */
#include "combat/presentation/body_graphics.h"

#include "core/async/coroutine_manager.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

class Bodies : public EngineTest {
protected:
    // The two body types hold their figure under different property names, so the caller passes
    // the name that fits the type.
    Ref<BodyGraphics> Load(const char* type, const char* field) {
        return LoadQml<BodyGraphics>(
            QString("%1 { %2: figure; Figure { id: figure; source: 'character/anim/swordsman/swordsman' } }")
                .arg(type, field));
    }
};

// Replacing a clip completes the wait on it instead of stopping it, so the code that awaited it
// carries on. A looping animation replaces a finite one in the same way.
TEST_F(Bodies, TheCallerOfAReplacedAnimationGoesOn) {
    const auto body = Load("SkeletalAnimationBodyGraphics", "skeletonAnimation");
    const RoutineHandle first = body->PlayFiniteAnimation("death").Start();
    const RoutineHandle second = body->PlayFiniteAnimation("death").Start();
    Step(2);
    EXPECT_FALSE(first.IsRunning() || first.IsStopped());
    EXPECT_TRUE(second.IsRunning() && body->IsPlayingFiniteAnimation());

    body->PlayLoopingAnimation("idle");
    Step(2);
    EXPECT_FALSE(second.IsRunning() || second.IsStopped() || body->IsPlayingFiniteAnimation());
}

TEST_F(Bodies, AnInterfaceFiguresWaitStopsWithItsFlagOrItsView) {
    const auto body = Load("SkeletalGraphicBodyGraphics", "skeletonGraphic");
    int destructions = 0;
    body->OnDestroyAction.Subscribe(Owner::Forever(), [&] { ++destructions; });
    const RoutineHandle played = body->PlayFiniteAnimation("cheer").Start();
    StopCoroutine(CoroutineFlag::SkeletalAnimation);
    Destroy(body);
    Step(2);
    EXPECT_TRUE(played.IsStopped());
    EXPECT_EQ(destructions, 1);

    // The clip's wait is hosted, so only its owner ends it when nobody stops the group.
    const auto other = Load("SkeletalGraphicBodyGraphics", "skeletonGraphic");
    const RoutineHandle cut = other->PlayFiniteAnimation("cheer").Start();
    Step(2);
    // Makes sure that the clip has not ended by itself, so the stop below comes from destroying
    // the view.
    ASSERT_TRUE(cut.IsRunning());
    Destroy(other);
    Step(2);
    EXPECT_TRUE(cut.IsStopped());
}

}  // namespace
}  // namespace vellmoor
