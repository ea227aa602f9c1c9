/*
 * Binds a pack view to the config of its rarity and lets it rise by one step. Setup loads the
 * config and readies the icon of the pack it can become; Upgrade then swaps Config for that pack.
 * Before Setup, IsUpgradable is false and Upgrade does nothing.
 */
#include "cards/views/card_pack_graphics.h"

#include "content/archives/bundle_resources.h"
#include "core/game_services.h"
#include "run/i_progression_manager.h"

namespace vellmoor {
namespace {

QString NameOf(PackRarity rarity) {
    if (rarity < PackRarity::Common || rarity > PackRarity::Special) {
        throw Error(QString("The pack rarity %1 is out of range").arg(static_cast<int>(rarity)));
    }
    return EnumName(rarity);
}

QString NameKeyOf(PackRarity rarity) {
    return "card_pack_" + NameOf(rarity).toLower() + "_name";
}

}  // namespace

void CardPackGraphics::Setup(PackRarity rarity) {
    // The name "Common" leads to the asset "CommonPack" and the text key "card_pack_common_name".
    Config = BundleResources::LoadAsset<PackConfig>("pack-rarity", NameOf(rarity) + "Pack");
    packName->SetKey(NameKeyOf(rarity));
    currentRarityIcon->SetSource(Config->RarityIcon);
    const Ref<PackConfig> upgraded = Config->PostUpgradePack();
    IsUpgradable = upgraded != nullptr;
    if (upgraded) upgradedRarityIcon->SetSource(upgraded->RarityIcon);
}

void CardPackGraphics::Upgrade() {
    // Clearing the flag allows one upgrade per Setup, even if the new pack has a successor.
    if (!std::exchange(IsUpgradable, false)) return;
    animator->Play("pack_upgrade");
    Config = Config->PostUpgradePack();
    // Rarity() reads Config, so the swap has to come first.
    packName->SetKey(NameKeyOf(Rarity()));
    Get<IProgressionManager>()->IncrementCurrentNumberOfPacksUpgraded();
}

REGISTER_QML_TYPES(CardPackGraphics);

}  // namespace vellmoor
