#pragma once

#include <QColor>

#include "cards/card_enums.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

// The look of one card colour. A frame piece without a picture is drawn by the card view in the colour.
struct CardTypeData {
    CardType Type = CardType::None;
    QColor ActiveColor;
    QColor InactiveColor;
    PictureRef Icon;
    PictureRef IconHolder;
    PictureRef TitleHolder;
    PictureRef Background;
    PictureRef ManaCostHolder;
    RECORD(CardTypeData, Type, ActiveColor, InactiveColor, Icon, IconHolder, TitleHolder, Background, ManaCostHolder)
};

struct CardRarityData {
    CardRarity Rarity = CardRarity::None;
    PictureRef Badge;
    RECORD(CardRarityData, Rarity, Badge)
};

class ICardsDataService : public Service {
public:
    // Both give null for a value without an entry.
    virtual const CardTypeData* GetTypeData(CardType type) const = 0;
    virtual const CardRarityData* GetRarityData(CardRarity rarity) const = 0;
};

}  // namespace vellmoor
