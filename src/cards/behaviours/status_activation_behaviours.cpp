/*
 * Card steps that put statuses on the hero or on the enemy in front, some that only supply
 * glossary text, and one that shifts the front enemy's turn. Most hero statuses come from
 * HeroStatusBehaviour, where the template argument picks the status and EffectValue supplies the
 * number that goes with the charges. Hero statuses that need something done afterwards call
 * GiveHero themselves. Enemy statuses go through AfflictFront, or through ForEnemy and the
 * enemies' own call.
 */
#include "cards/behaviours/battle_access.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "core/i_stats_calculator_service.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

using namespace CardBattle;

namespace {

// Gives the hero one fixed status. The value is its charges.
template <SpecialStatus kStatus>
struct HeroStatusBehaviour : CardBehaviour {
    // The number handed to GiveHero beside the charges. Subclasses with a field for it override
    // this; Entrenched and the hero's Powerup leave it at 0.
    virtual int EffectValue() const { return 0; }
    Routine Execute(Ref<View>, int charges) const override { co_await GiveHero(kStatus, charges, EffectValue()); }
};

struct ActivateBalanceStatusOnPlayerBehaviour final : HeroStatusBehaviour<SpecialStatus::Balanced> {
    int numOfShields = 0;
    // Names CardBehaviour as the base, as the other records here do, because HeroStatusBehaviour
    // has no fields of its own to record.
    DERIVED_RECORD(ActivateBalanceStatusOnPlayerBehaviour, CardBehaviour, numOfShields)

    int EffectValue() const override { return numOfShields; }
};

struct ActivateEnragedStatusBehaviour final : HeroStatusBehaviour<SpecialStatus::Enraged> {
    int enragedAmount = 0;
    DERIVED_RECORD(ActivateEnragedStatusBehaviour, CardBehaviour, enragedAmount)

    int EffectValue() const override { return enragedAmount; }
    // The amount comes first and the charges second, so a text for this step has to use them in
    // that order.
    QString GetTooltipText(int charges) const override { return Text(this, enragedAmount, charges); }
};

struct ActivateEntrenchedPlayerStatusBehaviour final : HeroStatusBehaviour<SpecialStatus::Entrenched> {};

struct ActivateFirewallBehaviour final : HeroStatusBehaviour<SpecialStatus::Firewall> {
    int burningAmount = 0;
    DERIVED_RECORD(ActivateFirewallBehaviour, CardBehaviour, burningAmount)

    int EffectValue() const override { return burningAmount; }
    // The text gets the burning amount alone; the charges are not passed to it.
    QString GetTooltipText(int) const override { return Text(this, burningAmount); }
};

struct ActivateHasteStatusBehaviour final : HeroStatusBehaviour<SpecialStatus::Haste> {
    // Unless it is set, the status is given with a gain of 1, where most of the other amounts here
    // start at 0.
    int energyGain = 1;
    DERIVED_RECORD(ActivateHasteStatusBehaviour, CardBehaviour, energyGain)

    int EffectValue() const override { return energyGain; }
};

struct ActivatePlayerArmoredStatusBehaviour final : HeroStatusBehaviour<SpecialStatus::Armored> {
    int numberOfShields = 0;
    DERIVED_RECORD(ActivatePlayerArmoredStatusBehaviour, CardBehaviour, numberOfShields)

    int EffectValue() const override { return numberOfShields; }
    QString GetTooltipText(int charges) const override { return Text(this, Defense(), charges); }
};

struct ActivatePlayerPathOfMagicBehaviour final : HeroStatusBehaviour<SpecialStatus::PathOfMagic> {
    int manaPerRedCardPlayer = 1;
    DERIVED_RECORD(ActivatePlayerPathOfMagicBehaviour, CardBehaviour, manaPerRedCardPlayer)

    int EffectValue() const override { return manaPerRedCardPlayer; }
};

struct ActivateDeflectStatusBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int charges) const override {
        // Gives the status without an effect value, then adds a wait that HeroStatusBehaviour does
        // not have.
        co_await GiveHero(SpecialStatus::Deflect, charges);
        co_await NextFrame();
    }
};

struct ActivatePlayerUnstableStatusBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int charges) const override {
        co_await GiveHero(SpecialStatus::Brittle, charges);
        // Has to follow the awaited status, so that the refreshed defense is worked out with
        // Brittle already given.
        Get<InCombatPlayerCharacterGraphics>()->UpdateDefense();
    }
};

struct ActivatePlayerWeakStatusBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int charges) const override {
        co_await GiveHero(SpecialStatus::Weak, charges);
        co_await EndOfFrame();
    }
};

struct ActivateSelfPowerUpBehaviour final : HeroStatusBehaviour<SpecialStatus::Powerup> {};

struct ActivateBlindStatusBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int charges) const override { co_await AfflictFront(SpecialStatus::Blind, charges); }
};

struct ActivatePoisonOnTargetedEnemyBehaviour final : CardBehaviour {
    // Based on the total health of the enemy in front at the moment of the call. Execute and the
    // text share this formula, but the number can change between them when another enemy comes to
    // the front.
    static int Damage() { return Get<IStatsCalculatorService>()->GetPoisonDamage(FrontTotalHp(), StatusOwner::Enemy); }
    Routine Execute(Ref<View>, int charges) const override {
        // The damage is fixed as the card is played and passed along with the charges.
        co_await AfflictFront(SpecialStatus::Poison, charges, Damage());
    }
    QString GetTooltipText(int charges) const override { return Text(this, Damage(), charges); }
};

// Powers up the enemy, not the hero.
struct ActivatePowerupStatusBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int charges) const override {
        // The same status that ActivateSelfPowerUpBehaviour gives the hero. ForEnemy and this call
        // are what direct it to the enemy in front.
        co_await Enemies()->ApplyStatusOnFrontlinerEnemy(ForEnemy(SpecialStatus::Powerup, charges));
    }
};

struct ActivateRustStatusBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int charges) const override {
        co_await Enemies()->ApplyStatusOnFrontlinerEnemy(ForEnemy(SpecialStatus::Rust, charges));
    }
};

// The glossary steps only add a text to their card.
struct GlossaryBehaviour final : CardBehaviour {};

struct ImminentAttackGlossaryBehaviour final : CardBehaviour {
    // Attack is read each time the text is built, so the text follows changes to it.
    QString GetTooltipText(int) const override { return Text(this, Attack()); }
};

struct BurningGlossaryBehaviour final : CardBehaviour {
    QString GetTooltipText(int) const override {
        const double share = Get<IStatusService>()->GetStatusEffectValue(SpecialStatus::Burning, StatusOwner::Enemy);
        // The service gives a fraction, so it is multiplied by 100 and N0 prints it without
        // decimals: 0.25 reads as 25. The second number is a tenth of Attack().
        return Text(this, ToText(share * 100, "N0"), Attack() / 10);
    }
};

// Execute tests for Forward and treats anything else as Backwards, so a third direction would need
// a case of its own there.
NAMED_ENUM(ActionQueueDirection, Forward = 0, Backwards = 1);

// Changes what the enemy in front does next: the action after the one it planned, or the one before.
struct ChangeFrontlineEnemyActionQueueBehaviour final : CardBehaviour {
    ActionQueueDirection direction = ActionQueueDirection::Forward;
    DERIVED_RECORD(ChangeFrontlineEnemyActionQueueBehaviour, CardBehaviour, direction)

    Routine Execute(Ref<View>, int) const override {
        // With no enemy in front no turn is changed, and the step still waits its frame.
        if (const auto front = Enemies()->GetFrontlineEnemy()) {
            // From turn 3, Forward sets 4 and Backwards sets 2.
            front->Enemy->SetTurn(front->Enemy->Turn() + (direction == ActionQueueDirection::Forward ? 1 : -1));
            // Has to come after SetTurn, or the enemy would go on showing the action of its old
            // turn.
            front->UpdateTelling();
        }
        co_await NextFrame();
    }
};

}  // namespace

// Lists the final types; the HeroStatusBehaviour template serves as their base and is not
// registered itself.
REGISTER_ASSETS(ActivateBalanceStatusOnPlayerBehaviour, ActivateEnragedStatusBehaviour,
                ActivateEntrenchedPlayerStatusBehaviour, ActivateFirewallBehaviour, ActivateHasteStatusBehaviour,
                ActivatePlayerArmoredStatusBehaviour, ActivatePlayerPathOfMagicBehaviour,
                ActivateDeflectStatusBehaviour, ActivatePlayerUnstableStatusBehaviour,
                ActivatePlayerWeakStatusBehaviour, ActivateSelfPowerUpBehaviour, ActivateBlindStatusBehaviour,
                ActivatePoisonOnTargetedEnemyBehaviour, ActivatePowerupStatusBehaviour, ActivateRustStatusBehaviour,
                GlossaryBehaviour, ImminentAttackGlossaryBehaviour, BurningGlossaryBehaviour,
                ChangeFrontlineEnemyActionQueueBehaviour);

}  // namespace vellmoor
