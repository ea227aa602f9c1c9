/*
 * Two powers that a combo can unleash through ComboBehaviour::Execute: a flurry of hits on the
 * enemy in front, and a lasting change of the hero. Both structs hold settings at most; the
 * counter, the statuses and the hero's look belong to the services they fetch.
 */
#include "combat/combos/combo_config.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/hero/combat_player_character.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "core/game_services.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

// Strikes the enemy in front once for every point of the combo's counter.
struct AttackComboCounterTimesBehaviour : ComboBehaviour {
    Routine Execute() const override {
        // Both numbers are read once, before the first hit, so nothing that happens during the
        // flurry changes its length or strength. A counter of 3 with an attack of 8 gives three
        // separate hits of 8; a counter of 0 gives none.
        const int strikes = Get<IComboManager>()->GetCounter();
        const int attack = Get<CombatPlayerCharacter>()->GetAttackAfterConsideringStatusesEffects();
        for (int strike = 0; strike < strikes; ++strike) {
            co_await Get<IEnemyManager>()->ApplyDamageOnFrontlinerEnemy(attack, DamageType::HitDamage);
            co_await CallTriggerEvents(TriggerExecutionMoment::OnComboAttackPerformed);
        }
        Teardown();
        co_await EndOfFrame();
    }

    void Teardown() const override {
        // Runs after a full flurry and also on interruption, so a combo manager that can no longer
        // be found is tolerated.
        if (const auto combo = GameServices::GetService<IComboManager>()) combo->ResetComboCounter(false);
    }
};

// Makes the hero an Archon for the rest of the battle.
struct AscensionBehaviour : ComboBehaviour {
    static constexpr int kCharges = 99;

    int manaRegenIncrease = 7;
    DERIVED_RECORD(AscensionBehaviour, ComboBehaviour, manaRegenIncrease)

    Routine Execute() const override {
        co_await Get<IStatusService>()->ApplyBehaviourStatus(SpecialStatus::Archon, StatusOwner::Player, kCharges,
                                                             manaRegenIncrease, false);
        Get<InCombatPlayerCharacterGraphics>()->ActivateArchon();
        co_await NextFrame();
    }
};

}  // namespace

REGISTER_ASSETS(ComboConfig, AttackComboCounterTimesBehaviour, AscensionBehaviour);

}  // namespace vellmoor
