#pragma once

#include "cards/card_config.h"
#include "core/constants/character.h"

namespace vellmoor {

// Names a card that a reward may offer. In JSON it is a reference to the card, from which the rest is taken.
struct CardEntry {
    int Id = 0;
    vellmoor::CardOwner CardOwner = vellmoor::CardOwner::Neutral;
    CardRarity Rarity = CardRarity::Common;
    CardType Type = CardType::None;
    QString ConfigFile;
    RECORD(CardEntry, Id, CardOwner, Rarity, Type, ConfigFile)
    void FromJson(const JsonReader& json);

    Task<Ref<CardConfig>> LoadConfig() const;
    bool operator==(const CardEntry&) const = default;
};

struct RewardableCardsPoolConfig : Asset {
    Character TargetCharacter = Character::None;
    std::vector<CardEntry> PossibleCardEntries;
    RECORD(RewardableCardsPoolConfig, TargetCharacter, PossibleCardEntries)
};

}  // namespace vellmoor
