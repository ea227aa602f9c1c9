/*
 * Ties the hero combatant to its panel: events from the combatant refresh the bar, armor and
 * labels, and its death starts the end of the battle. Hits and heals enter through two routines
 * that change the combatant and then call the combat triggers. The powerup, weak and archon looks
 * each have a flag, so ending a look that is not on does nothing. Setup must come first, since it
 * supplies the combatant and the animator.
 */
#include "combat/hero/in_combat_player_character_graphics.h"

#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "combat/hero/player_animator_graphics.h"
#include "combat/presentation/combatant_widgets.h"
#include "combat/presentation/screen_views.h"
#include "combat/statuses/i_status_holder_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "core/constants/game_constants.h"
#include "core/game_services.h"
#include "inventory/emblems/equipment_emblem_graphics.h"
#include "platform/scene/placement.h"

namespace vellmoor {
namespace {

// States of the attack label's animator. Archon has none of its own and borrows the powerup pair.
constexpr auto kAttackUp = "attack_powerup";
constexpr auto kAttackUpLost = "attack_powerup_lost";
constexpr auto kAttackDown = "attack_weak";
constexpr auto kAttackDownLost = "attack_weak_lost";

bool HeroHas(SpecialStatus status) {
    return vellmoor::IsActive(*Get<IStatusHolderGraphics>(), status);
}

// Null counts as not alive, which covers hits without an attacker.
bool IsAlive(const EnemyGraphics* enemy) {
    return enemy && !enemy->Enemy->IsDead();
}

}  // namespace

void InCombatPlayerCharacterGraphics::Setup(Ref<vellmoor::CombatPlayerCharacter> character,
                                            PlayerAnimatorGraphics* playerAnimator,
                                            GradientGraphics* gradientGraphics) {
    CombatPlayerCharacter = character;
    playerAnimator_ = playerAnimator;
    gradientGraphics_ = gradientGraphics;
    UpdateAttack();
    UpdateDefense();
    // The bar must hold the current hit points from the start, because ShowHitPoints measures a
    // change against the bar's value.
    healthbar->Setup(character->TotalHP, character->CurrentHP);
    armor->Setup(Get<IStatusHolderGraphics>().get());
    armor->SetArmor(character->Armor);

    character->OnCharacterHPAffected.Subscribe(this, &InCombatPlayerCharacterGraphics::ShowHitPoints);
    character->OnCharacterArmorAffected.Subscribe(this, [this] { armor->SetArmor(CombatPlayerCharacter->Armor); });
    character->OnCharacterDodged.Subscribe(this, [this] { MissLabelGraphics::Show(floatingAnchor); });
    // An event handler cannot wait, so the ending is started as a routine of its own.
    character->OnCharacterDied.Subscribe(this, [this] { Start(LoseBattle()); });
}

void InCombatPlayerCharacterGraphics::StartOfCombatReset() {
    // The emblem row is optional.
    if (emblemGraphics) emblemGraphics->StartCombatCleanUp();
}

Routine InCombatPlayerCharacterGraphics::ApplyDamageOnPlayer(int damage, DamageType type,
                                                             EnemyGraphics* enemyWhoAttacked) {
    const auto statuses = Get<IStatusService>();
    damage =
        statuses->GetDamageConsideringStatuses(Get<IStatusHolderGraphics>().get(), StatusOwner::Player, damage, type);
    // Judged after statuses: a hit that they reduce to 0 is not significant and calls no triggers,
    // and neither does poison of any size.
    const bool isSignificant = damage >= 1 && type == DamageType::HitDamage;
    MomentEnemies attacker;
    if (enemyWhoAttacked) attacker = std::vector{RefTo(enemyWhoAttacked)};

    if (isSignificant) co_await CallTriggerEvents(TriggerExecutionMoment::OnPlayerHitBeforeSignificantDamage, attacker);

    // Checked after the triggers above, since they may have killed the attacker, and then its hit
    // no longer lands. Self-inflicted damage needs no attacker.
    if (!isImmortal_ && (IsAlive(enemyWhoAttacked) || type == DamageType::SelfInflicted)) {
        // A blocked attack still goes to the combatant, as 0 damage, so that the dodge event is
        // raised and the miss label appears.
        const bool misses = enemyWhoAttacked && statuses->CheckIfShouldBlockDamage(
                                                    enemyWhoAttacked->statusHolderGraphics, StatusOwner::Enemy, type);
        co_await CombatPlayerCharacter->ApplyDamage(misses ? 0 : damage, type);
        // The hit point event is raised before the combatant counts as dead, so the dead pose
        // needs this separate update.
        if (CombatPlayerCharacter->IsDead()) playerAnimator_->UpdateIdleAnimation();
    }

    // A dead hero gets no triggers after the hit.
    if (!isSignificant || CombatPlayerCharacter->IsDead()) co_return;
    // The attacker may have died since the list was filled, and the triggers must not be handed a
    // dead enemy.
    if (!IsAlive(enemyWhoAttacked)) attacker.clear();
    co_await CallTriggerEvents(TriggerExecutionMoment::OnPlayerHitAfterSignificantDamage, attacker);
}

Routine InCombatPlayerCharacterGraphics::ApplyHeal(int healValue) {
    // Healing would bring the hero back, which only the revive may do.
    if (CombatPlayerCharacter->IsDead()) co_return;
    // The event raised here updates the bar, before the animation starts. The triggers follow only
    // when the animation routine has ended.
    CombatPlayerCharacter->ApplyHeal(healValue);
    co_await playerAnimator_->TriggerHealAnimation();
    co_await CallTriggerEvents(TriggerExecutionMoment::OnHealAppliedOnPlayerInCombat);
}

void InCombatPlayerCharacterGraphics::UpdateAttack() {
    attack->SetText(QString::number(CombatPlayerCharacter->GetAttackStat()));
}

void InCombatPlayerCharacterGraphics::UpdateDefense() {
    // The label shows the same number by which armor tokens are multiplied.
    defense->SetText(QString::number(CombatPlayerCharacter->GetDefenseAfterConsideringStatusesEffects()));
}

QPointF InCombatPlayerCharacterGraphics::GetCharacterPortraitPosition() const {
    return WorldPosition(avatar);
}

int InCombatPlayerCharacterGraphics::GetPlayerHp() const {
    return CombatPlayerCharacter->CurrentHP;
}

int InCombatPlayerCharacterGraphics::GetPlayerTotalHP() const {
    return CombatPlayerCharacter->TotalHP;
}

void InCombatPlayerCharacterGraphics::ActivateAttackPowerup() {
    ShowAttackChange(kAttackUp);
    playerAnimator_->TriggerPowerupAnimation();
    hasPowerup_ = true;
}

void InCombatPlayerCharacterGraphics::DeactivateAttackPowerup() {
    // Archon uses the same raised look. While it is active, null is passed, so the number is
    // refreshed but the look stays.
    if (std::exchange(hasPowerup_, false)) ShowAttackChange(HeroHas(SpecialStatus::Archon) ? nullptr : kAttackUpLost);
}

void InCombatPlayerCharacterGraphics::ActivateAttackWeak() {
    ShowAttackChange(kAttackDown);
    playerAnimator_->TriggerWeakAnimation();
    hasWeak_ = true;
}

void InCombatPlayerCharacterGraphics::DeactivateAttackWeak() {
    // No other status shares the weak look, so its end is always played if it was on.
    if (std::exchange(hasWeak_, false)) ShowAttackChange(kAttackDownLost);
}

void InCombatPlayerCharacterGraphics::ActivateArchon() {
    ShowAttackChange(kAttackUp);
    playerAnimator_->TriggerPowerupAnimation();
    // Unlike a powerup, archon refreshes the defense label as well, both here and when it ends.
    UpdateDefense();
    hasArchon_ = true;
}

void InCombatPlayerCharacterGraphics::DeactivateArchon() {
    // Clears the flag and leaves early if the look was not on, which also skips the label updates.
    if (!std::exchange(hasArchon_, false)) return;
    // The mirror of DeactivateAttackPowerup: an active powerup keeps the shared look in place.
    ShowAttackChange(HeroHas(SpecialStatus::Powerup) ? nullptr : kAttackUpLost);
    UpdateDefense();
}

Routine InCombatPlayerCharacterGraphics::ActivateStickiness() {
    // The locked slot belongs to the hand, so the panel only passes the request on.
    co_await Get<ICardManager>()->ApplyStickinessOnRandomSlot();
}

Routine InCombatPlayerCharacterGraphics::DeactivateStickiness() {
    co_await Get<ICardManager>()->ClearStickiness();
}

void InCombatPlayerCharacterGraphics::ApplyBlind() {
    playerAnimator_->TriggerBlindAnimation();
}

void InCombatPlayerCharacterGraphics::ApplyPoison() {
    playerAnimator_->TriggerPoisonAnimation();
}

void InCombatPlayerCharacterGraphics::ApplyFear() {
    // Fear is one of the idle states, so the resting pose is chosen again instead of playing a
    // single reaction.
    playerAnimator_->UpdateIdleAnimation();
    UpdateAttack();
}

void InCombatPlayerCharacterGraphics::RevivePlayer() {
    // Only plays the animation; the hit points are not touched here.
    playerAnimator_->TriggerReviveAnimation();
}

void InCombatPlayerCharacterGraphics::CheckForStatusUpdate(IStatusHolderGraphics* statusHolder) {
    if (!vellmoor::IsActive(*statusHolder, SpecialStatus::Powerup)) DeactivateAttackPowerup();
    if (!vellmoor::IsActive(*statusHolder, SpecialStatus::Weak)) DeactivateAttackWeak();
    // Stickiness has no flag here, so the hand is asked to clear it at each check that finds the
    // status absent. The routine is started, not awaited.
    if (!vellmoor::IsActive(*statusHolder, SpecialStatus::Stickiness)) Start(DeactivateStickiness());
    if (!vellmoor::IsActive(*statusHolder, SpecialStatus::Archon)) DeactivateArchon();
    // These run even when no look has ended, because the numbers and the pose depend on the
    // statuses too.
    UpdateDefense();
    UpdateAttack();
    playerAnimator_->UpdateIdleAnimation();
}

void InCombatPlayerCharacterGraphics::ShowHitPoints() {
    // The bar still holds the old value: with 30 on the bar and 22 hit points left, 8 were lost
    // and the label shows 8. Setting the bar first would make the difference 0.
    const int lost = healthbar->Value() - GetPlayerHp();
    if (lost > 0) {
        gradientGraphics_->PlayDamage();
        DamageLabelGraphics::Show(floatingAnchor, lost);
        playerAnimator_->TriggerDamageAnimation();
    } else if (lost < 0) {
        // A gain only changes the resting pose, as ApplyHeal plays the heal animation itself.
        playerAnimator_->UpdateIdleAnimation();
    }
    healthbar->SetValue(GetPlayerHp());
}

// Without an animation the label keeps its look.
void InCombatPlayerCharacterGraphics::ShowAttackChange(const char* animation) {
    UpdateAttack();
    if (animation) attackAnimator->Play(animation);
}

Routine InCombatPlayerCharacterGraphics::LoseBattle() {
    // The combat routines are stopped before the delay, so that the battle does not go on while
    // the defeat is pending.
    Get<ICombatInitializer>()->StopCombatRoutines();
    co_await Seconds(GameConstants::Delays::BetweenTurnsDelay);
    // False reports a lost battle.
    co_await Get<ICombatInitializer>()->EndCombatProcedure(false);
}

REGISTER_QML_TYPES(InCombatPlayerCharacterGraphics);

}  // namespace vellmoor
