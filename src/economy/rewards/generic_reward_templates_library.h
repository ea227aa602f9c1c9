#pragma once

#include <QColor>

#include "economy/credits.h"
#include "economy/gacha/gacha_box_rarity.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

// What each kind of reward looks like, and the text key of the name that a token is shown with: a token's picture
// alone does not tell a newcomer what it is for.
struct GenericRewardTemplatesLibrary : Asset {
    struct CreditRow {
        Credits Credit = Credits::None;
        PictureRef Image;
        QString Name;
        RECORD(CreditRow, Credit, Image, Name)
    };

    struct TokenRow {
        vellmoor::EquipTokenGenericType EquipTokenGenericType{};
        PictureRef Image;
        QString Name;
        RECORD(TokenRow, EquipTokenGenericType, Image, Name)
    };

    std::vector<CreditRow> creditRewards;
    std::vector<TokenRow> tokenGenericRewards;
    RECORD(GenericRewardTemplatesLibrary, creditRewards, tokenGenericRewards)

    static Ref<GenericRewardTemplatesLibrary> Load();

    // These give a picture. A reward without one is logged as an error.
    std::optional<QString> TryGetCreditTemplate(Credits credit) const;
    std::optional<QString> TryGetTokenTemplate(EquipTokenGenericType token) const;
    // The name's text key, empty for a reward shown by its picture alone.
    QString CreditName(Credits credit) const;
    QString TokenName(EquipTokenGenericType token) const;
    // A closed chest; a wooden one for a rarity without a look.
    static QString GetGachaTemplateOrDefault(GachaBoxRarity rarity);
};

struct ChestAnimationData {
    GachaBoxRarity gachaBoxRarity = GachaBoxRarity::Common;
    QString titleKey;
    PictureRef closedSprite;
    PictureRef openSprite;
    QColor mainColor = Qt::white;
    RECORD(ChestAnimationData, gachaBoxRarity, titleKey, closedSprite, openSprite, mainColor)
};

// What each kind of chest looks like.
struct PopupChestAnimationsConfig : Asset {
    std::vector<ChestAnimationData> chestAnimationDatas;
    RECORD(PopupChestAnimationsConfig, chestAnimationDatas)

    static Ref<PopupChestAnimationsConfig> Load();
    // A rarity without an entry is logged as an error.
    std::optional<ChestAnimationData> GetAnimationData(GachaBoxRarity rarity) const;
};

}  // namespace vellmoor
