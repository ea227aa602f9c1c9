/*
 * Names the card enums, whose order matters: curses sort after the colours, and packs accept
 * Common to Rare.
 */
#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(CardType, None = 0, Red = 1, Blue = 2, Green = 3, Curse = 4);
NAMED_ENUM(CardTier, BaseLevel = 0, Upgraded = 1);
NAMED_ENUM(CardRarity, None = 0, Common = 1, Uncommon = 2, Rare = 3, EmblemSpecial = 4);
NAMED_ENUM(CardOwner, Neutral = 0, Warrior = 1, Mage = 2);

}  // namespace vellmoor
