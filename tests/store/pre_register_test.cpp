#include <csignal>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "inventory/i_inventory_service.h"
#include "offers/i_iap_service.h"
#include "store/ui/pre_register_reward_popup_graphics.h"
#include "support/game_test.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

QString TopPopup() {
    return Get<IScreenFlowController>()->GetTopPopupName();
}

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
        game.Back();
        game.Back();
        game.RunUntil([] { return TopPopup() == Screens::ChestPopup; }, "the chest");
        game.Advance(0.5);
        EXPECT_FALSE(closed.IsCompleted());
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
        options.dataFolder = folder.filePath(QString::number(frames));
        Launch([](GameHarness& game) { Prepare(game); });
        ExitCodeOfLaunch([frames](GameHarness& game) {
            game.Boot();
            game.OpenCampaign();
            PreRegisterRewardPopupGraphics::OpenAndWaitClosure();
            game.RunUntil([&] { return game.CanTap("claimPreRegister"); }, "the gift");
            game.Tap("claimPreRegister");
            game.Step(frames);
            raise(SIGKILL);
        });
        Launch([](GameHarness& game) {
            game.Boot();
            const Gift gift = Read(game);
            EXPECT_TRUE(gift == (Gift{1, 100, gift.items, false}) || gift == (Gift{0, 2500, gift.items, true}))
                << gift.credit << " " << gift.coins << " " << gift.claimed;
            EXPECT_EQ(game.Await(PreRegisterRewardPopupGraphics::ShouldRewardPreRegister()), !gift.claimed);
        });
    }
}

}  // namespace
}  // namespace vellmoor
