#pragma once

#include "combat/hero/combat_character.h"

namespace vellmoor {

class Deck;
class ICharacterExclusiveResource;
struct CardConfig;

// The hero as a combatant. One serves all the battles of a battle screen, and is registered under this class.
class CombatPlayerCharacter : public DamageablePlayer {
public:
    // Complete but for the deck.
    static Task<Ref<CombatPlayerCharacter>> CreateInstance();
    // The run's saved deck, or else the mode's starter deck.
    Task<> InitializeDeck();
    static Ref<vellmoor::Deck> GenerateDeck(const std::vector<Ref<CardConfig>>& cards);

    // Each token is worth the hero's defense.
    void GainArmor(int armorTokens, DefenseType defenseType = DefenseType::Regular) override;
    void GainASpecificNumberOfShield(int armor, DefenseType defenseType = DefenseType::Regular);

    // What damage is computed from.
    int GetAttackAfterConsideringStatusesEffects() const;
    // What the attack label shows.
    int GetAttackStat() const;
    int GetDefenseAfterConsideringStatusesEffects() const;

    // Before statuses.
    int Attack = 0;
    int Defense = 0;
    int InitialAP = 0;
    // The addresses of figures; the second is empty for a hero who does not transform.
    QString AnimatedAvatar;
    QString TransformedAnimatedAvatar;
    Ref<vellmoor::Deck> Deck;
    Ref<ICharacterExclusiveResource> ExclusiveResource;

private:
    Task<> ChoseDeckToUse(std::vector<Ref<CardConfig>> persistedDeck);

    std::vector<Ref<CardConfig>> characterCardConfigs_;
};

}  // namespace vellmoor
