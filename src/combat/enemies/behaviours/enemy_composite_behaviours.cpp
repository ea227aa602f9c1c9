/*
 * Wraps other behaviours and decides whether, how often and with what modifier they run. The inner
 * steps are awaited, so a wrapper finishes only after the steps it called. The view it was given,
 * or the acting enemy, is passed on to them.
 */
#include "combat/enemies/behaviours/enemy_behaviours.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/statuses/status_graphics.h"
#include "combat/statuses/status_holder_graphics.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/tools/rng.h"
#include "platform/assets/asset_types.h"

// Steps that run other steps.
namespace vellmoor {

REGISTER_ASSETS(EnemyScalableActionBehaviour, EnemyDoActionBasedOnStatusChargeBehaviour, CallWeightedRandomBehaviour);

Routine EnemyScalableActionBehaviour::Execute(Ref<View> gameObj, int value) const {
    co_await behaviour->Execute(gameObj, value);
    co_await EndOfFrame();
}

Routine EnemyDoActionBasedOnStatusChargeBehaviour::Act(EnemyGraphics* self, int value) const {
    if (const auto status = self->statusHolderGraphics->GetActiveStatus(desiredStatus)) {
        if (customSfx) co_await PlaySfx(*customSfx);
        if (customAnimation) co_await self->SpecialMove(*customAnimation);
        // The product is taken in 64 bits and then clamped to int: a modifier of 3 with 4 charges
        // runs the inner step with 12.
        co_await behaviour->Execute(RefTo(self), SaturatedInt(qint64{value} * status->Data().Charges()));
        // The hero's thorns may have killed it.
        if (IsActive(*self->statusHolderGraphics, desiredStatus)) {
            // The animation is started but not awaited, so the charges are consumed while it
            // plays.
            StartBattleCoroutine(CoroutineFlag::None, status->StatusGraphics->DecrementChargeSpecialAnimation());
            // Charges are read again here, so the amount spent is what the status holds after the
            // inner step, not what was multiplied above.
            self->statusHolderGraphics->ConsumeStatusCharges(desiredStatus, status->Data().Charges());
        }
    }
    // Reached without the status too, so the step takes a frame even when it does nothing else.
    co_await NextFrame();
}

Routine CallWeightedRandomBehaviour::Execute(Ref<View> gameObj, int value) const {
    // Weights are copied in pool order, so the chosen index also addresses `behaviourPool`.
    std::vector<int> weights;
    for (const WeightEnemyBehaviourEntry& entry : behaviourPool) weights.push_back(entry.Weight);
    const int chosen = Rng::ChooseIndexInWeightedChances(weights);
    // The draw happens once, before the loop: a modifier of 3 runs the same entry three times. A
    // negative index, or a modifier of zero or less, runs nothing.
    for (int repetition = 0; chosen >= 0 && repetition < value; ++repetition)
        co_await ExecuteBehaviours(behaviourPool[chosen].EnemyBehaviours, gameObj);
}

}  // namespace vellmoor
