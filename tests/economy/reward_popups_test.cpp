/*
 * Runs reward grants and chest openings on the game's screens and checks what the player sees,
 * what the wallet holds and what state is left behind. A grant credits its rewards, shows them in
 * one popup and finishes once that popup has gone; its chests open one after another behind it,
 * and a later grant waits its turn. Tests that look at a popup therefore start the grant, inspect
 * or dismiss the popup and only then await the grant, since awaiting it first would leave nobody
 * to close it. Other tests open a chest directly from data made by hand, or set up an item tile by
 * itself.
 */
#include "content/archives/bundle_resources.h"
#include "core/audio/i_audio_service.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/i_credits.h"
#include "economy/rewards/generic_reward.h"
#include "economy/rewards/generic_reward_spawner.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "economy/rewards/popup_chest_graphics.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "inventory/views/item_frame.h"
#include "support/equipment.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

using enum RewardIdEnum;
constexpr auto kSource = AnalyticsSourceType::QuestMilestone;

class RewardPopups : public GameTest {
protected:
    // Returns the running grant without awaiting it. With `showFeedback` false there is no popup
    // to close, so it can be awaited at once.
    static auto Give(std::vector<RewardEnumAmount> rewards, bool showFeedback = true) {
        return Get<IGenericRewardService>()->GiveRewards(std::move(rewards), kSource, showFeedback);
    }
    static double Coins() { return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency); }
    static QString TopPopup() { return Get<IScreenFlowController>()->GetTopPopupName(); }
    // Lets a second pass first, so that a popup just asked for has its tiles; each call therefore
    // moves the game's time on. The texts come in the order of the tiles, such as "x30 x2".
    QString Quantities() {
        Advance(1);
        QStringList texts;
        for (auto* item : FindAll<GenericRewardItemGraphics>()) texts << item->quantityText->Text();
        return texts.join(' ');
    }
    // One chest takes two taps, each with time to play out, after which the next popup can be on
    // top. A failed ASSERT leaves this helper only, and the calling test runs on.
    void TapThroughChest() {
        ASSERT_EQ(TopPopup(), Screens::ChestPopup);
        for (int tap = 0; tap < 2; ++tap) {
            TapAt({270, 770});
            Advance(1.6);
        }
    }
    // Skips the box and the draw, so no pity counter moves and the item and tier are known
    // beforehand.
    static ChestPopupRewardData Chest(int tier) {
        const auto item = std::make_shared<EquipmentGachaEntry>();
        item->EquipmentToBeEarned = EquipmentEnum::Iron_Helm;
        return {item, GachaBoxRarity::Tobren, AnalyticsSourceType::Purchase, tier};
    }
};

TEST_F(RewardPopups, TwoRewardsOfOneCreditLeaveTheWalletAsTheyFoundIt) {
    OpenMainMenu();
    const auto hud = Get<IGlobalHud>();
    // Set explicitly, because the test checks that the grant puts this setting back.
    hud->SetWalletAutoUpdate(Credits::SoftCurrency, true);
    const double before = Coins();
    ExpectError("Error trying to find path for reward: DailyFame");
    const auto grant = Give({{SC, 100}, {DailyFame, 1}, {SC, 50}, {EquipTokenRandom, 2}});
    // DailyFame has no reward to load and is dropped with the error, while the others still go
    // through. The two amounts of SC keep a tile each and are not added up to 150.
    EXPECT_EQ(Quantities(), "x100 x50 x2");
    // The coins are credited while the popup is still open; only the wallet's display is held
    // back.
    EXPECT_EQ(Coins(), before + 150);
    EXPECT_TRUE(hud->IsWalletShown(Credits::SoftCurrency));
    EXPECT_FALSE(hud->IsWalletAutoUpdate(Credits::SoftCurrency));

    Tap("collectRewards");
    EXPECT_EQ(Await(grant).size(), 3U);
    // Both SC rewards change the same wallet display. If the second took the state left by the
    // first for the original one, the wallet would stay shown with its updates off.
    EXPECT_FALSE(hud->IsWalletShown(Credits::SoftCurrency));
    EXPECT_TRUE(hud->IsWalletAutoUpdate(Credits::SoftCurrency));

    Await(Give({{SC, 7}}, false));
    // 150 from the first grant and 7 from this one.
    EXPECT_EQ(Coins(), before + 157);
    EXPECT_TRUE(TopPopup().isEmpty());
}

TEST_F(RewardPopups, OverlappingGrantsEachGetTheirPopupAndThenTheirChests) {
    OpenCampaign();
    const auto chest = BundleResources::LoadAsset<GenericReward>("gacha/chests", "RareChestReward");
    const auto coins = BundleResources::LoadAsset<GenericReward>("chaos-challenge/rewards", "SCReward");
    int callbacks = 0;
    const auto first =
        Get<IGenericRewardService>()->GiveRewards({{chest, 2}, {coins, 30}}, kSource, true, [&] { ++callbacks; });
    // The coins come before the chests, although the grant lists them the other way round.
    EXPECT_EQ(Quantities(), "x30 x2");
    const auto second = Give({{SC, 5}});
    // The second grant is running but must not touch the popup of the first.
    EXPECT_EQ(Quantities(), "x30 x2");
    Back();
    // The grant ends with its popup and does not wait for its chests, which are tapped through
    // afterwards.
    Await(first);
    Advance(1);
    TapThroughChest();
    TapThroughChest();
    EXPECT_EQ(SentEvents("chest_opened").size(), 2);
    // The second popup appears only now, behind both chests of the first grant.
    EXPECT_EQ(Quantities(), "x5");
    Tap("collectRewards");
    Await(second);
    // Once for the whole grant, not once for each of its rewards or chests.
    EXPECT_EQ(callbacks, 1);
    // The campaign shows the wallet by itself, so here the state to return to is shown, unlike in
    // the main menu.
    EXPECT_TRUE(Get<IGlobalHud>()->IsWalletShown(Credits::SoftCurrency));
    EXPECT_TRUE(Get<IGlobalHud>()->IsWalletAutoUpdate(Credits::SoftCurrency));
    EXPECT_TRUE(CanTap("startAdventureButton"));
}

TEST_F(RewardPopups, PopupsSweptAwayByAScreenStillFinish) {
    OpenMainMenu();
    const auto grant = Give({{SC, 100}});
    Advance(1);
    // Changing the screen takes the popup away without a tap on it. The grant has to notice, or
    // the await below would never end.
    OpenCampaign();
    Await(grant);
    EXPECT_TRUE(Get<IGlobalHud>()->IsWalletShown(Credits::SoftCurrency));
    // A new popup proves that the one swept away no longer holds up those behind it.
    Give({{HC, 3}});
    EXPECT_EQ(Quantities(), "x3");

    const auto opening = PopupChestGraphics::OpenAndWaitUntilItsClosed(Chest(1));
    Advance(1);
    OpenMainMenu();
    Await(opening);
    // The chest blocks touches while it plays, and being swept away must release them too.
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
}

TEST_F(RewardPopups, AChestShowsItsItemAndReportsIt) {
    OpenCampaign();
    const auto music = [] { return Get<IAudioService>()->GetSoundGroupProperties("BGM").Volume; };
    const auto opening = PopupChestGraphics::OpenAndWaitUntilItsClosed(Chest(2));
    Advance(1);
    const auto* popup = FindAll<PopupChestGraphics>().at(0);
    const auto item = popup->itemFrame->Equipment;
    EXPECT_EQ(popup->rewardName->Text(), item->Entry->Name());
    EXPECT_EQ(popup->rarityText->Text(), "Good") << "the tier's own name, in its colour";
    for (std::size_t i = 0; i < item->Entry->Set->GetAllEmblems().size(); ++i) {
        // The tile has a place for each emblem of the set, and those beyond the item's own are
        // locked: with two emblems out of three, only index 2 shows its lock.
        EXPECT_EQ(popup->chestEmblemGraphics.at(i)->emblemIconLock->isVisible(), i >= item->GetEmblems().size());
    }
    // The music is turned down while the chest is open and is back at 1 once it has closed.
    EXPECT_FLOAT_EQ(music(), 0.4F);
    EXPECT_EQ(LastSent("reward_gained")["reward"], "00005_2_01");
    EXPECT_EQ(LastSent("reward_gained")["chest_source"], "purchase");

    // An impatient player on the back key gets through, and no further.
    while (!opening.IsCompleted()) {
        Back();
        Step(5);
    }
    EXPECT_EQ(LastSent("chest_opened")["chest_type"], "Tobren");
    EXPECT_EQ(music(), 1);
}

TEST_F(RewardPopups, AChestThatWasNeverDrawnLeavesTheScreenUsable) {
    OpenCampaign();
    ExpectError("has to be drawn");
    // Empty data is logged as an error, but the opening still completes normally; a failure would
    // be thrown out of this await.
    Await(PopupChestGraphics::OpenAndWaitUntilItsClosed({}));
    Step(2);
    EXPECT_TRUE(CanTap("startAdventureButton"));
}

TEST_F(RewardPopups, AReusedTileShowsTheBadgesOfItsLatestItem) {
    Boot();
    const auto inventory = Get<IInventoryService>();
    const auto helm = EntryOf(EquipmentEnum::Iron_Helm);
    inventory->EarnEquipment(helm, EquipmentTier::Heroic);
    inventory->EarnEquipment(helm, EquipmentTier::Worn);
    Advance(1);
    EquipmentList items = Await(inventory->LoadAndGetEquipments(Character::None));
    // Sorted by rising tier, so index 0 is the worn helm and index 1 the heroic one. The loop
    // below uses its bool as that index.
    std::ranges::sort(items, {}, &Equipment::Tier);

    const auto tile = LoadQml<InventoryItemFrameController>("ItemFrame { badges: true; z: 900 }");
    // The same tile is set up twice in a row without a pause, first worn then heroic, then the
    // other way round. The second round fails if a badge or animation of the better helm lingers
    // on the tile.
    for (const bool endsOnTheBest : {true, false}) {
        tile->Setup(items.at(!endsOnTheBest));
        tile->Setup(items.at(endsOnTheBest));
        Advance(1);
        EXPECT_EQ(Find("recommendedBadge") != nullptr, endsOnTheBest);
        EXPECT_EQ(tile->heroicAnimation->isVisible(), endsOnTheBest);
    }

    const QQuickItem* shade = tile->overlayGraphics->overlayBackground;
    // An alert leaves the item unshaded, whereas a check mark darkens it. None clears whatever is
    // shown, even though it is passed with true.
    tile->SetOverlayVisibility(ItemFrameOverlay::Alert, true);
    EXPECT_FALSE(shade->isVisible());
    tile->SetOverlayVisibility(ItemFrameOverlay::Check, true);
    EXPECT_TRUE(shade->isVisible());
    tile->SetOverlayVisibility(ItemFrameOverlay::None, true);
    EXPECT_FALSE(shade->isVisible() || tile->overlayGraphics->alertObject->isVisible());
}

}  // namespace
}  // namespace vellmoor
