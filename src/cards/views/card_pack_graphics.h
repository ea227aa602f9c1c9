#pragma once

#include "cards/card_pack.h"
#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"

namespace vellmoor {

// The pack of cards that a won battle gives. In QML: CardPack.
class CardPackGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, currentRarityIcon)
    VIEW_REF(Picture, upgradedRarityIcon)
    VIEW_REF(Label, packName)
    VIEW_REF(Animator, animator)

    Ref<PackConfig> Config;
    bool IsUpgradable = false;

    // Any rarity but Common to Special is an Error.
    void Setup(PackRarity rarity);
    void Upgrade();
    PackRarity Rarity() const { return Config->Rarity; }
};

}  // namespace vellmoor
