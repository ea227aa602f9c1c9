#include "core/game_services.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/rewards/generic_reward_spawner.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "economy/rewards/popup_chest_graphics.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "inventory/views/item_frame.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "run/i_progression_manager.h"
#include "run/popups/popup_win_reward_graphics.h"
#include "support/player/player.h"
#include "support/remote_values.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

// A new hero's first win of a saved run pays its first tokens and key, shown as the fight's reward is collected.
GALLERY_SHOT("rewards") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    Player player(game, Policy::Named("greedy", 1));
    player.PlayUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::GenericRewardsPopup); });
    game.Advance(1);
}

// No screen of the game opens a chest yet, as the store that spends the keys is not built: the chest is opened over
// the campaign screen as a chest reward would open it.
GALLERY_SHOT("rewards-chest") {
    ReachCampaign(game);
    const auto item = std::make_shared<EquipmentGachaEntry>();
    item->EquipmentToBeEarned = EquipmentEnum::Dark_Knight_s_Helm;
    // The longest tier name, so that the ribbon shows it fits.
    game.Await(PopupChestGraphics::Open({item, GachaBoxRarity::Rare, AnalyticsSourceType::Purchase, 4}));
    game.Advance(1);
    GalleryShot::SavePage(game, "closed");
    game.TapAt({270, 500});
    game.Advance(0.5);
    GalleryShot::SavePage(game, "opening");
    game.Advance(1.5);
    GalleryShot::SavePage(game, "item");
}

GALLERY_SHOT("rewards-tiles") {
    using enum EquipmentEnum;
    const auto sheet = game.LoadQml(R"(Rectangle { z: 900; width: 540; height: 960; color: Theme.panel
        Grid { objectName: "tiles"; x: 26; y: 60; columns: 4; spacing: 24 }
        RewardsChestTooltip { objectName: "tooltip"; x: 110; y: 520; visible: true } })");
    const std::vector items{Iron_Helm, Fox_s_Armor, Cat_Witch_s_Hat, Zodiac_Sword, Rift_Claw, Paladin_s_Banner};
    for (int i = 0; i < 12; ++i) {
        const auto item = std::make_shared<Equipment>();
        item->Entry = game.Await(Get<IInventoryService>()->GetEquipmentLibrary()->LoadEquipmentEntry(items[i % 6]));
        item->Tier = static_cast<EquipmentTier>(i % 6);
        item->Level = 1 + 4 * i;
        const auto tile = Instantiate<InventoryItemFrameController>("ItemFrame", game.Find("tiles"));
        tile->setProperty("badges", i == 1);
        tile->Setup(i == 6 ? nullptr : item);
        if (i == 7) tile->SetBlocked();
        if (i > 7) tile->SetOverlayVisibility(static_cast<ItemFrameOverlay>(12 - i), true);
    }
    game.Await(game.Find<GenericRewardsChestTooltipGraphics>("tooltip")->Setup(
        {{GenericRewardType::SC, 300}, {GenericRewardType::Token, 4}, {GenericRewardType::RareKey, 1}}));
}

// The ad asked for by pointer to boost the reward of the first fight of a saved run.
GALLERY_SHOT("ads-placeholder") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    WinUntilReward(game);
    game.Tap(game.FindAll<PopupWinRewardGraphics>().front()->boostEarningsButton);
    game.Advance(0.8);
    GalleryShot::SavePage(game, "rewarded");
}

// Where ads are on, the break before one that follows an event: the first event of a saved run, played by pointer.
GALLERY_SHOT_BEFORE_BOOT("ads-break") {
    SetRemoteValue("Ads", R"({"NumberOfSessionsWithoutAds": 1, "InterstitialTimeoutSeconds": 20})");
    game.Boot();
    ContinueSavedRun(game, {.pathsToStage = kFirstEventStage});
    Player player(game, Policy::Named("greedy", 1));
    player.PlayUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::PreAdsPopup); });
    game.Advance(0.5);
}

GALLERY_SHOT("hero-select") {
    ReachCampaign(game);
    game.Tap("heroButton");
    for (const QString hero : {"Swordsman", "Witch", "ComingSoon"}) {
        game.Tap("cell" + hero);
        game.Advance(1);
        GalleryShot::SavePage(game, hero.toLower());
    }
}

GALLERY_SHOT("hero-select-unlocked") {
    game.Await(Get<IProgressionManager>()->UnlockCharacter(Character::Witch));
    ReachCampaign(game);
    game.Tap("heroButton");
    game.Tap("cellWitch");
    game.Advance(1);
}

}  // namespace vellmoor
