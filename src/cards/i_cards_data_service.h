#pragma once

#include <QColor>

#include "cards/card_enums.h"
#include "platform/assets/asset.h"

namespace vellmoor {

// The look of one card colour. A frame piece without a picture is drawn by the card view in the colour.
struct CardTypeData {
    CardType Type = CardType::None;
    QColor ActiveColor;
    QColor InactiveColor;
    QString Icon;
    QString IconHolder;
    QString TitleHolder;
    QString Background;
    QString ManaCostHolder;
    RECORD(CardTypeData, Type, ActiveColor, InactiveColor, Icon, IconHolder, TitleHolder, Background, ManaCostHolder)
};

struct CardRarityData {
    CardRarity Rarity = CardRarity::None;
    QString Badge;
    RECORD(CardRarityData, Rarity, Badge)
};

class ICardsDataService : public Service {
public:
    // Both give null for a value without an entry.
    virtual const CardTypeData* GetTypeData(CardType type) const = 0;
    virtual const CardRarityData* GetRarityData(CardRarity rarity) const = 0;
};

}  // namespace vellmoor
