#pragma once

#include "combat/engine/i_character_exclusive_resource.h"

namespace vellmoor {

// The witch's mana: full at the start of a battle, with a maximum that grows from battle to battle.
class ManaResource : public ICharacterExclusiveResource {
public:
    // The mana of the hero in battle; null for a hero who has none.
    static Ref<ManaResource> OfHero();

    int CurrentMana() const { return currentMana_; }
    int MaxMana() const { return maxMana_; }

    Routine SpendMana(int amount);
    Routine GainMana(int amount);
    Routine GainManaRatioBasedOnMax(double ratio);
    void IncreaseMaxMana(int amount);
    void DecreaseMaxMana(int amount) { IncreaseMaxMana(-amount); }
    // Until the next battle.
    void ChangeManaRegen(int value) { manaRegen_ = value; }

    void StartRunSetup(const CharacterConfig& config) override;
    void StartCombatReset() override;
    Routine OnTurnTick() override { return GainMana(manaRegen_); }
    Routine OnRevive() override;
    void IncreaseMaxResource(int amount) override { IncreaseMaxMana(amount); }
    void SaveResource() override;

private:
    void SetCurrentMana(qint64 mana);
    void ShowAtRest() const;

    int currentMana_ = 0;
    int maxMana_ = 0;
    int manaRegen_ = 0;
};

}  // namespace vellmoor
