#pragma once

#include "core/game_services.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "offers/bundles/ui/offer_bundle_accesses_controller.h"
#include "offers/i_bundle_support_service.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "support/equipment.h"
#include "support/game_harness.h"
#include "support/store_sections.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

// On the campaign screen, a returning player with an item, who has not yet opened the inventory, nor been offered the
// starter bundle.
inline void BeforeTheInventoryIntroduction(GameHarness& game) {
    game.OpenCampaign();
    AwaitPurchases(game);
    game.RunUntil(
        [&] {
            const auto found = game.FindAll<OfferBundleAccessesController>();
            return !found.empty() && found.front()->IsSetup();
        },
        "the campaign screen's bundle buttons");
    EarnItem(EquipmentEnum::Iron_Helm);
    game.Await(Get<ITutorialService>()->ResetSeen(TutorialKey::InventoryIntroduction));
    game.Await(Get<IBundleSupportService>()->ResetVisualized(OfferBundle::Starter));
}

// The campaign screen as a player comes back to it from the title screen, with its start-up queue run through.
inline void ReturnToTheCampaign(GameHarness& game) {
    game.Await(MainMenuGraphics::Open());
    game.RunUntil([] { return !Get<IScreenFlowController>()->IsInTransition(); }, "the main menu");
    game.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
    game.RunUntil([] { return !Get<IScreenFlowController>()->IsInTransition(); }, "the campaign screen");
    game.Advance(3);
}

// Taps through the tutorial that comes up.
inline void ReadTutorial(GameHarness& game) {
    game.RunUntil([&] { return game.Find("TutorialBase"); }, "a tutorial");
    while (game.Find("TutorialBase")) {
        game.Tap("nextButton");
        game.Advance(1);
    }
}

}  // namespace vellmoor
