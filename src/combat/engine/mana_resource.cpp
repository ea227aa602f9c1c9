/*
 * Keeps a hero's current and maximum mana and passes changes on to the counter view. A run's setup
 * or a battle's start fills the mana to its maximum, while spending and gaining go through
 * SetCurrentMana, which holds the count between 0 and the maximum. Their routines wait for a clip
 * and then return the counter to its idle state.
 */
#include "combat/engine/mana_resource.h"

#include "combat/engine/combat_constants.h"
#include "combat/engine/mana_counter_graphics.h"
#include "combat/hero/combat_player_character.h"
#include "core/game_services.h"
#include "heroes/character_config.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

Ref<ICharacterExclusiveResource> CharacterConfig::GetCharacterExclusiveResource() const {
    // StartRunSetup casts the config to this type by reference, which would throw for another
    // hero, so the check comes first.
    if (!dynamic_cast<const ManaBasedCharacterConfig*>(this)) return nullptr;
    const auto mana = std::make_shared<ManaResource>();
    mana->StartRunSetup(*this);
    return mana;
}

Ref<ManaResource> ManaResource::OfHero() {
    const auto hero = GameServices::GetService<CombatPlayerCharacter>();
    return hero ? std::dynamic_pointer_cast<ManaResource>(hero->ExclusiveResource) : nullptr;
}

void ManaResource::StartRunSetup(const CharacterConfig& config) {
    // A run that is continued at its first path choice stands at stage 0 too, but has a battle behind it.
    const auto progression = Get<IProgressionManager>();
    const bool isFirstBattle = progression->GetCurrentStageIndex() < 1 && !progression->HasPendingNavigationDecision();
    const int initial = dynamic_cast<const ManaBasedCharacterConfig&>(config).InitialMaxMana;
    // A maximum below 0 would put the bounds of the clamp in SetCurrentMana the wrong way round.
    currentMana_ = maxMana_ = std::max(isFirstBattle ? initial : progression->GetCurrentMaxMana(), 0);
    ShowAtRest();
}

void ManaResource::StartCombatReset() {
    manaRegen_ = CombatConstants::ManaRegenByTurn;
    currentMana_ = maxMana_;
    ShowAtRest();
}

void ManaResource::IncreaseMaxMana(int amount) {
    maxMana_ = std::max(maxMana_ + amount, 0);
    // Clamps again under the new maximum: with 4 mana, lowering the maximum from 5 to 3 leaves 3,
    // while raising it to 7 leaves 4.
    SetCurrentMana(currentMana_);
}

Routine ManaResource::SpendMana(int amount) {
    if (amount == 0) co_return;
    // Widened before the subtraction, so that a huge amount is clamped instead of overflowing.
    SetCurrentMana(qint64{currentMana_} - amount);
    co_await Get<ManaCounterGraphics>()->PlayAppropriateLosingManaAnimation(currentMana_);
    ShowAtRest();
}

Routine ManaResource::GainMana(int amount) {
    // The clip comes before the change here, because it is chosen by the old count; SpendMana
    // changes the count first and chooses by the new one.
    co_await Get<ManaCounterGraphics>()->PlayAppropriateGainingManaAnimation(currentMana_);
    SetCurrentMana(qint64{currentMana_} + amount);
    ShowAtRest();
}

Routine ManaResource::GainManaRatioBasedOnMax(double ratio) {
    // Part of a point counts as a whole one: a ratio of 0.25 with a maximum of 5 gives 1.25, so 2
    // mana.
    co_await GainMana(static_cast<int>(std::ceil(ratio * maxMana_)));
}

Routine ManaResource::OnRevive() {
    return GainManaRatioBasedOnMax(CombatConstants::ManaRegenByReviveRatio);
}

void ManaResource::SaveResource() {
    Get<IProgressionManager>()->UpdateCurrentMaxMana(maxMana_);
}

void ManaResource::SetCurrentMana(qint64 mana) {
    currentMana_ = static_cast<int>(std::clamp<qint64>(mana, 0, maxMana_));
    if (const auto counter = GameServices::GetService<ManaCounterGraphics>())
        counter->UpdateUIGraphics(currentMana_, maxMana_);
}

void ManaResource::ShowAtRest() const {
    const auto counter = GameServices::GetService<ManaCounterGraphics>();
    if (!counter) return;
    counter->UpdateUIGraphics(currentMana_, maxMana_);
    counter->PlayAppropriateIdle(currentMana_);
}

}  // namespace vellmoor
