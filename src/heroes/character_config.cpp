/*
 * Looks up a hero's base value for an attribute, throwing for one it does not know, and hands out
 * the starting deck, logging it on each request.
 */
#include "heroes/character_config.h"

#include "core/logging/i_logger.h"
#include "inventory/equipment_types.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(BasicCharacterConfig, ManaBasedCharacterConfig);

int CharacterConfig::GetBaseStat(AttributeType attribute) const {
    switch (attribute) {
        case AttributeType::Attack:
            return BaseAttack;
        case AttributeType::Defense:
            return BaseDefense;
        case AttributeType::Health:
            return BaseHP;
    }
    throw Error("Argument out of range: attribute");
}

const CardConfigs& CharacterConfig::GetStartingDeck() const {
    // Cards A and B give "|| A |B ||"; an empty deck gives "|| |".
    QString line = "|| ";
    for (const Ref<CardConfig>& card : startingDeck) line += card->Name() + " |";
    ProductionEnvironmentLogger(LoggerTags::Deck, line + '|');
    return startingDeck;
}

}  // namespace vellmoor
