/*
 * Turns a triggered emblem into combat statuses, given or removed through the status service. Most
 * emblems pass their bonus value as the number of charges and a field of their own as the effect
 * value; a few swap the two roles. Statuses for the hero mostly go through two local helpers, one
 * of which sets the effect value only after the status is active. The behaviours are const and
 * keep no state between triggers, so what an emblem does depends on its fields, the arguments and
 * the services.
 */
#include "inventory/emblems/status_emblem_behaviours.h"

#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/hero/combat_player_character.h"
#include "combat/statuses/i_status_holder_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "core/game_services.h"
#include "core/i_stats_calculator_service.h"
#include "core/tools/rng.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

// The last argument chooses between one enemy and all of them, so it is false for a status on the
// hero.
Routine GiveHero(SpecialStatus status, int charges, int effectValue = 0) {
    return Get<IStatusService>()->ApplyBehaviourStatus(status, StatusOwner::Player, charges, effectValue, false);
}

// Another emblem may have taken the status off again by the time it has been given.
Routine GiveHeroAndRaise(SpecialStatus status, int charges, int effectValue) {
    // The status goes on with an effect value of 0 and gets its real value afterwards. The lookup
    // must follow the wait, since before it there may be no active status to update.
    co_await GiveHero(status, charges);
    if (const auto active = Get<IStatusHolderGraphics>()->GetActiveStatus(status)) {
        active->Data().UpdateEffectValue(effectValue, true);
    }
}

}  // namespace

Routine ApplyStatusEmblemBehaviour::ExecuteBonusBehaviourWithValue(int bonusValue, int) const {
    return Get<IStatusService>()->ApplyBehaviourStatus(statusToApply, target, bonusValue, modifierValue,
                                                       applyToAllEnemies);
}

Routine ApplyRandomStatusEmblemBehaviour::ExecuteBonusBehaviourWithValue(int bonusValue, int modifier) const {
    // The draws remove entries, so they work on a copy and the authored list stays whole for the
    // next trigger.
    auto pool = possibleStatusList;
    // The number of draws is also limited by the list: a bonus value of 3 with two entries applies
    // two. An entry cannot be drawn twice in one trigger, but a status listed in two entries can
    // come up twice.
    for (int left = useBonusForCharges ? 1 : bonusValue; left > 0 && !pool.empty(); --left) {
        const SpecialStatusConfig pick = GetRandomAndRemoveFromList(pool);
        // The maximum is passed on raised by one: authored limits of 1 and 3 reach Rng::Range as 1
        // and 4. A new number is rolled for each status drawn.
        const int charges = useBonusForCharges ? modifier : Rng::Range(minStatusCharges, maxStatusCharges + 1);
        co_await Get<IStatusService>()->ApplyBehaviourStatus(pick.Status, target, charges, pick.OptionalModifier,
                                                             applyToAllEnemies);
    }
}

// The level sets the charges, while energyGain is the effect value and stays the same at each
// level.
struct ActivateHasteOnPlayerEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        return GiveHero(SpecialStatus::Haste, GetBonusValueOnLevel(bonusLevel), energyGain);
    }

    int energyGain = 1;
    DERIVED_RECORD(ActivateHasteOnPlayerEmblemBehaviour, EmblemBehaviour, energyGain)
};

// Adds nothing to its base; it exists so that the emblem can be registered under a name of its
// own.
struct SwiftEmblemBehaviour : ActivateHasteOnPlayerEmblemBehaviour {};

struct ApplySpecialLockedOnPlayerEmblemBehaviour : ValueEmblemBehaviour {
    Routine ExecuteBonusBehaviourWithValue(int bonusValue, int) const override {
        // The status must be in place before the combo manager updates its cooldown, or the update
        // would run without it.
        co_await GiveHero(SpecialStatus::SpecialLocked, bonusValue);
        Get<IComboManager>()->UpdateComboCoolDown();
    }
};

struct BrawlerEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        return GiveHero(SpecialStatus::Powerup, GetBonusValueOnLevel(bonusLevel));
    }
};

// Aims at all enemies, hence the final true. The effect value is 0, so the level changes only the
// charges.
struct FlashEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        return Get<IStatusService>()->ApplyBehaviourStatus(SpecialStatus::Blind, StatusOwner::Enemy,
                                                           GetBonusValueOnLevel(bonusLevel), 0, true);
    }
};

// Here the charges are fixed and the level sets the effect value. With a bonus value of 20 the
// hero gets Enraged with 3 charges and an effect value of 20.
struct FuriousStatusVersionEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        return GiveHeroAndRaise(SpecialStatus::Enraged, numberOfTurns, GetBonusValueOnLevel(bonusLevel));
    }

    int numberOfTurns = 3;
    DERIVED_RECORD(FuriousStatusVersionEmblemBehaviour, EmblemBehaviour, numberOfTurns)
};

// The same number serves twice, as armor gained at once and as the effect value of the Armored
// status. With 5 shields and a bonus value of 3, the hero gains 5 armor and then Armored with 3
// charges and an effect value of 5.
struct IroncladEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        Get<CombatPlayerCharacter>()->GainArmor(numberOfShieldsGiven, defenseType);
        co_await GiveHeroAndRaise(SpecialStatus::Armored, GetBonusValueOnLevel(bonusLevel), numberOfShieldsGiven);
    }

    int numberOfShieldsGiven = 0;
    DefenseType defenseType = DefenseType::Regular;
    DERIVED_RECORD(IroncladEmblemBehaviour, EmblemBehaviour, numberOfShieldsGiven, defenseType)
};

struct RemoveStatusEmblemBehaviour : ValueEmblemBehaviour {
    Routine ExecuteBonusBehaviourWithValue(int, int) const override {
        // Without the flag a quantity of 0 is sent and chargesToRemove has no effect. The emblem's
        // bonus value plays no part either way.
        return Get<IStatusService>()->RemoveBehaviourPlayerStatus(status,
                                                                  onlyRemoveChargeQuantity ? chargesToRemove : 0);
    }

    SpecialStatus status = SpecialStatus::None;
    bool onlyRemoveChargeQuantity = false;
    int chargesToRemove = 1;
    DERIVED_RECORD(RemoveStatusEmblemBehaviour, EmblemBehaviour, status, onlyRemoveChargeQuantity, chargesToRemove)
};

struct ThornsEmblemBehavior : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        // Levels count from 1 and the list from 0, so level 1 reads the first share. A level
        // without an entry makes at() throw. The share becomes a whole percentage with the
        // fraction cut off: 0.125 is passed as 12.
        return GiveHero(SpecialStatus::Thorns, GetBonusValueOnLevel(bonusLevel),
                        static_cast<int>(damagePercentage.at(bonusLevel - 1) * 100));
    }

    // A share of the hero's attack for each level.
    std::vector<double> damagePercentage;
    DERIVED_RECORD(ThornsEmblemBehavior, EmblemBehaviour, damagePercentage)
};

struct VenomousEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        const auto front = Get<IEnemyManager>()->GetFrontlineEnemy();
        // With no enemy in front there is nothing to poison, and an empty routine is returned.
        if (!front) return {};
        // The damage is worked out once, from the total hit points of the enemy then in front, and
        // handed over as the effect value.
        const int damage = Get<IStatsCalculatorService>()->GetPoisonDamage(front->Enemy->TotalHP, StatusOwner::Enemy);
        return Get<IStatusService>()->ApplyBehaviourStatus(SpecialStatus::Poison, StatusOwner::Enemy,
                                                           GetBonusValueOnLevel(bonusLevel), damage, false);
    }
};

REGISTER_ASSETS(ActivateHasteOnPlayerEmblemBehaviour, SwiftEmblemBehaviour, ApplyStatusEmblemBehaviour,
                ApplyRandomStatusEmblemBehaviour, ApplySpecialLockedOnPlayerEmblemBehaviour, BrawlerEmblemBehaviour,
                FlashEmblemBehaviour, FuriousStatusVersionEmblemBehaviour, IroncladEmblemBehaviour,
                RemoveStatusEmblemBehaviour, ThornsEmblemBehavior, VenomousEmblemBehaviour);

}  // namespace vellmoor
