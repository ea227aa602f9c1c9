#pragma once

#include "cards/behaviours/card_behaviour_definition.h"
#include "cards/card_enums.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

// One tier of a card, as authored (docs/content/cards.md). Load cards by name with CardTools::LoadCard, which also
// finds the upgrades that are written inside their base cards.
struct CardConfig : Asset {
    // An upgrade written inside its card bears the card's name with this suffix, and its id plus this offset.
    static constexpr QChar kUpgradeSuffix = u'+';
    static constexpr int kUpgradeIdOffset = 1000;

    int CardId = 0;
    PictureRef Image;
    vellmoor::CardType CardType = vellmoor::CardType::None;
    vellmoor::CardTier CardTier = vellmoor::CardTier::BaseLevel;
    vellmoor::CardRarity CardRarity = vellmoor::CardRarity::Common;
    vellmoor::CardOwner CardOwner = vellmoor::CardOwner::Neutral;
    int manaCost = 0;
    bool HasOnDrawEffect = false;
    std::vector<CardBehaviourDefinition> OnDrawCardBehaviour;
    std::vector<CardBehaviourDefinition> CardBehaviour;
    bool CanBeUpgraded = false;
    Ref<CardConfig> CardUpgradeConfig;
    RECORD(CardConfig, CardId, Image, CardType, CardTier, CardRarity, CardOwner, manaCost, OnDrawCardBehaviour,
           CardBehaviour, CardUpgradeConfig)
    void FromJson(const JsonReader& json);

    QString Name() const;
    QString CardText() const;
    QString Details() const;
    QString KeywordsText() const;

    bool IsOwnedByMage() const { return CardOwner == vellmoor::CardOwner::Mage; }
    int ManaCost() const { return IsOwnedByMage() ? manaCost : 0; }
    QString AnalyticsCardId() const { return QString::number(CardId).rightJustified(3, u'0'); }
};

using CardConfigs = std::vector<Ref<CardConfig>>;

namespace CardLocalization {

QString GetTitle(int cardId);
QString GetDescription(int cardId);
QString GetDetails(int cardId);
QString GetKeywordsText(int cardId);

}  // namespace CardLocalization

}  // namespace vellmoor
