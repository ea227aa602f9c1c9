/*
 * Decides when an emblem acts, then runs its effect. Counting behaviours compare a battle count
 * with the level's value and call Effect when it lands on a multiple; gated ones and lists hand a
 * value to inner behaviours through RunInner. Counts are read afresh from the battle's services,
 * so the behaviours here keep no tally of their own.
 */
#include "inventory/emblems/compound_behaviours.h"

#include "combat/enemies/i_enemy_manager.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/i_statistic_service.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "core/game_services.h"
#include "core/tools/rng.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

int Remainder(int count, int every) {
    // An interval of 0 gives back the count instead of dividing by zero, so a count above 0 never
    // triggers.
    return every == 0 ? count : count % every;
}

int PlayedInBattle(CardType colour) {
    return Get<IStatisticService>()->GetCardPlayedQuantityByType(colour, StatisticEventType::BattleEvent);
}

Routine RunInner(const Ref<const EmblemBehaviour>& inner, int value, int modifier) {
    // Thrown at the call itself, since this function is no coroutine, and not when the routine is
    // awaited.
    if (!inner) throw Error("A compound emblem has no behaviourToCall");
    return inner->ExecuteBonusBehaviourWithValue(value, modifier);
}

Routine RestoreActionPoints(int points) {
    Get<IActionCounter>()->EarnActionPoints(points);
    co_await NextFrame();
}

// Counts the cards of one colour, and acts only as one of them is played.
template <CardType kColour>
struct ColourCounter : CountingEmblemBehaviour {
    int Count() const final { return PlayedInBattle(kColour); }
    // The count stands still while other colours are played. At an interval of 3 the third blue
    // card acts; a red one after it still finds 3, and only the modifier stops a second hit.
    Routine Effect(int, int modifier) const final { return modifier == static_cast<int>(kColour) ? Act() : Routine(); }

    virtual Routine Act() const = 0;
};

}  // namespace

Routine CountingEmblemBehaviour::ExecuteBonusBehaviour(int bonusLevel, int modifier) const {
    const int every = GetBonusValueOnLevel(bonusLevel);
    const int count = Count();
    // Without the check for 0, an empty count would trigger, as 0 is a multiple too.
    if (count > 0 && Remainder(count, every) == 0) co_await Effect(every, modifier);
}

int CountingEmblemBehaviour::GetAmountUntilBonusIsTriggered(int level) const {
    const int every = GetBonusValueOnLevel(level);
    // At an interval of 3, a count of 4 leaves 2, and a count of 3 leaves a whole new round of 3,
    // not 0.
    return every - Remainder(Count(), every);
}

int DoActionEveryXCardsPlayedEmblemBehaviour::Count() const {
    if (WhenToHappen != TriggerExecutionMoment::OnCardPlay) return PlayedInBattle(cardTypeToCheck);
    return Get<IStatisticService>()->GetNonIdRelevantStatistic(StatisticEntryType::CardPlayed,
                                                               StatisticEventType::BattleEvent);
}

Routine DoActionEveryXCardsPlayedEmblemBehaviour::Effect(int every, int modifier) const {
    // The interval doubles as the inner behaviour's value: every 5 cards runs it with 5.
    return RunInner(behaviourToCall, every, modifier);
}

// CanExecute is not asked here, so the caller must do that first.
Routine GatedEmblemBehaviour::ExecuteBonusBehaviour(int bonusLevel, int modifier) const {
    return RunInner(behaviourToCall, GetBonusValueOnLevel(bonusLevel), modifier);
}

// A draw from 1 to 100 that must come in below the chance: 10 fires 9 times in 100, 1 never and 101 always.
bool ChanceToCallSubBehaviourBehaviour::CanExecute(int, int) const {
    return Rng::Range(1, 101) < chanceToCall;
}

Routine DoMultipleActionsEmblemBehaviour::ExecuteBonusBehaviourWithValue(int bonusValue, int modifier) const {
    for (const BehaviourToCall& entry : behaviourToCallList) {
        // Each entry finishes before the next starts. With a value of 4, an entry without an
        // override runs with 4; an override of 0 still counts as set and runs with 0.
        co_await RunInner(entry.behaviourToCall, entry.overrideBonusValue.value_or(bonusValue), modifier);
    }
}

struct AggressiveEmblemBehaviour : ColourCounter<CardType::Blue> {
    Routine Act() const override {
        const int attack = Get<CombatPlayerCharacter>()->GetAttackAfterConsideringStatusesEffects();
        return Get<IEnemyManager>()->ApplyDamageOnFrontlinerEnemy(attack, DamageType::HitDamage);
    }
};

struct ProtectedEmblemBehaviour : ColourCounter<CardType::Red> {
    Routine Act() const override {
        Get<CombatPlayerCharacter>()->GainArmor(numberOfShields, defenseType);
        co_await NextFrame();
    }

    // Does not grow with the level, whose value sets only the interval.
    int numberOfShields = 1;
    DefenseType defenseType = DefenseType::Regular;
    DERIVED_RECORD(ProtectedEmblemBehaviour, EmblemBehaviour, numberOfShields, defenseType)
};

struct ResourcefulEmblemBehaviour : ColourCounter<CardType::Green> {
    Routine Act() const override { return RestoreActionPoints(numberOfEnergyRestored); }

    int numberOfEnergyRestored = 1;
    DERIVED_RECORD(ResourcefulEmblemBehaviour, EmblemBehaviour, numberOfEnergyRestored)
};

struct ExiledEmblemBehaviour : CountingEmblemBehaviour {
    int Count() const override { return Get<ICardManager>()->GetExiledCardCount(); }
    // Unlike the colour counters, acts whatever the modifier.
    Routine Effect(int, int) const override { return RestoreActionPoints(numberOfEnergyRestored); }

    int numberOfEnergyRestored = 1;
    DERIVED_RECORD(ExiledEmblemBehaviour, EmblemBehaviour, numberOfEnergyRestored)
};

REGISTER_ASSETS(DoActionEveryXCardsPlayedEmblemBehaviour, ChanceToCallSubBehaviourBehaviour,
                DoActionIfStatusAppliedEmblemBehaviour, DoMultipleActionsEmblemBehaviour, AggressiveEmblemBehaviour,
                ProtectedEmblemBehaviour, ResourcefulEmblemBehaviour, ExiledEmblemBehaviour);

}  // namespace vellmoor
