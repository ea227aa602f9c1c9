/*
 * Claims the pre-registration gift through its popup and the chest that follows, then compares the
 * credit, coins, item count and claimed flag with what is due. Gift is the snapshot, Read fills it
 * from the running services, and Prepare leaves a game with the gift due and a known number of
 * coins. The first test repeats the claim in processes that die shortly after the tap, and a new
 * launch on the same data folder shows what was saved. The second test gives the chest a box of
 * its own before claiming.
 */
#include <csignal>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "inventory/i_inventory_service.h"
#include "offers/i_iap_service.h"
#include "run/i_progression_manager.h"
#include "store/ui/pre_register_reward_popup_graphics.h"
#include "support/game_test.h"
#include "support/provide_assets.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

QString TopPopup() {
    return Get<IScreenFlowController>()->GetTopPopupName();
}

// The defaulted comparison takes in all four fields, so coins paid without the claimed flag do not
// pass for a finished gift.
struct Gift {
    int credit;
    int coins;
    int items;
    bool claimed;
    bool operator==(const Gift&) const = default;
};

Gift Read(GameHarness& game) {
    const auto credits = Get<ICredits>();
    return {static_cast<int>(credits->GetCreditValue(Credits::PreRegisterReward)),
            static_cast<int>(credits->GetCreditValue(Credits::SoftCurrency)),
            static_cast<int>(game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)).size()),
            game.Await(Get<IIAPService>()->HasClaimPreRegister())};
}

void Prepare(GameHarness& game) {
    game.Boot();
    game.OpenCampaign();
    // One credit makes the gift due, and the fixed 100 coins let a later launch judge the balance
    // without a snapshot from this one.
    Get<ICredits>()->SetCredits(Credits::PreRegisterReward, 1, "test");
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 100, "test");
}

using PreRegisterRestart = RestartTest;

// The back key claims like the button; a second press claims nothing more; the gift is offered once.
TEST_F(PreRegisterRestart, TheGiftIsClaimedOnceByButtonOrBackKeyAndAKillKeepsAllOfItOrNone) {
    Launch([](GameHarness& game) {
        Prepare(game);
        EXPECT_TRUE(game.Await(PreRegisterRewardPopupGraphics::ShouldRewardPreRegister()));
        const Gift before = Read(game);
        const Task<> closed = PreRegisterRewardPopupGraphics::OpenAndWaitClosure();
        game.RunUntil([&] { return game.CanTap("claimPreRegister"); }, "the gift");
        // The first press claims; the second follows with no wait between, while the claim is
        // still under way.
        game.Back();
        game.Back();
        game.RunUntil([] { return TopPopup() == Screens::ChestPopup; }, "the chest");
        game.Advance(0.5);
        EXPECT_FALSE(closed.IsCompleted());
        // Bounded at three taps, so a chest that stays open shows up at the wait for closure
        // below.
        for (int tap = 0; tap < 3 && TopPopup() == Screens::ChestPopup; ++tap) {
            game.TapAt({270, 770});
            game.Advance(1.6);
        }
        game.Await(closed);
        EXPECT_EQ(Read(game), (Gift{0, before.coins + 2400, before.items + 1, true}));
        EXPECT_FALSE(game.Await(PreRegisterRewardPopupGraphics::ShouldRewardPreRegister()));
    });

    for (const int frames : {0, 1, 2, 4, 8}) {
        SCOPED_TRACE(frames);
        // A folder for each frame count keeps a claim saved in one round out of the next.
        options.dataFolder = folder.filePath(QString::number(frames));
        Launch([](GameHarness& game) { Prepare(game); });
        ExitCodeOfLaunch([frames](GameHarness& game) {
            game.Boot();
            game.OpenCampaign();
            PreRegisterRewardPopupGraphics::OpenAndWaitClosure();
            game.RunUntil([&] { return game.CanTap("claimPreRegister"); }, "the gift");
            game.Tap("claimPreRegister");
            game.Step(frames);
            // SIGKILL cannot be handled, so only what was already written reaches the next launch.
            raise(SIGKILL);
        });
        Launch([](GameHarness& game) {
            game.Boot();
            const Gift gift = Read(game);
            // Either the credit is unspent beside 100 coins, or it is gone, the coins are 100 +
            // 2400 = 2500 and the claim is marked.
            EXPECT_TRUE(gift == (Gift{1, 100, gift.items, false}) || gift == (Gift{0, 2500, gift.items, true}))
                << gift.credit << " " << gift.coins << " " << gift.claimed;
            EXPECT_EQ(game.Await(PreRegisterRewardPopupGraphics::ShouldRewardPreRegister()), !gift.claimed);
        });
    }
}

// The gift's chest draws from its box as authored: a box of the witch's gear gives the witch's gear, even to a player
// who has not met her yet.
TEST_F(GameTest, TheGiftDrawsFromItsBoxWhateverHeroesThePlayerHas) {
    // One group, one pool and one item leave the draw a single possible outcome.
    ProvideAssets("gift-test", R"({
        "Provider": {"type": "HighestWorldChestProvider", "GachaRarity": "Rare", "OrderedGachaConfigs": ["@Box"]},
        "Box": {"type": "GachaBoxConfig", "BoxName": "chest_rare_name",
                "ResultGroups": [{"type": "EquipmentGroup", "Pools": ["@Witch"], "ResultsTier": 1, "Weight": 1}]},
        "Witch": {"type": "EquipmentPool", "Items": ["Cat_Witch_s_Hat"]}
    })");
    Prepare(*this);
    ASSERT_FALSE(Await(Get<IProgressionManager>()->IsCharacterUnlocked(Character::Witch)));
    const Task<> closed = PreRegisterRewardPopupGraphics::OpenAndWaitClosure();
    RunUntil([&] { return CanTap("claimPreRegister"); }, "the gift");
    // Find needs the popup on screen, and the claim needs the new provider, so the swap sits
    // between the wait and the tap.
    Find<PreRegisterRewardPopupGraphics>("PreRegisterRewardPopupGraphics")->chestProvider = "gift-test/Provider";
    Tap("claimPreRegister");
    RunUntil([] { return TopPopup() == Screens::ChestPopup; }, "the chest");
    for (int tap = 0; tap < 3 && TopPopup() == Screens::ChestPopup; ++tap) {
        TapAt({270, 770});
        Advance(1.6);
    }
    Await(closed);
    const auto items = Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None));
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(
        std::ranges::any_of(items, [](const auto& item) { return item->Entry->Id == EquipmentEnum::Cat_Witch_s_Hat; }));
}

}  // namespace
}  // namespace vellmoor
