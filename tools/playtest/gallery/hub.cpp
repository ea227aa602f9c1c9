/*
 * Shows the title screen, the campaign screen and what is handed to the player there. Progress and
 * balances are written before the screen that displays them opens. Shots of something moving wait
 * until it appears and then advance a fixed time to catch it partway.
 */
#include "economy/i_credits.h"
#include "economy/i_energy_service.h"
#include "hub/item_giveaway.h"
#include "hub/item_giveaway_popup_graphics.h"
#include "platform/services/preferences.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "run/i_progression_manager.h"
#include "support/hub_progress.h"
#include "ui/hud/currency_token_graphics.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// The energy wallet is unlocked before it is filled. Energy is set one below its maximum, so a
// maximum of 20 would show 19 and the wallet is never pictured full.
void FillWallets(GameHarness& game) {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1240, "gallery");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 85, "gallery");
    game.Await(Get<IEnergyService>()->UnlockEnergyWallet());
    Get<ICredits>()->SetCredits(Credits::Energy, Get<IEnergyService>()->GetMaxEnergy() - 1, "gallery");
}

}  // namespace

GALLERY_SHOT("main-menu") {
    game.OpenMainMenu();
}

GALLERY_SHOT("campaign") {
    FillWallets(game);
    SetHighscore(game, {.ReachedWorld = 1, .ViewedWorld = 1, .ReachedStage = 5});
    ReachCampaign(game);
}

// No high score is set, so the next world has not been reached.
GALLERY_SHOT("campaign-locked") {
    ReachCampaign(game);
    game.Tap("nextWorldButton");
}

// Starts at world 5 and steps back after each page, so the labels must run downwards. The last
// tap, after page 2, leaves world 1 on screen.
GALLERY_SHOT("campaign-worlds") {
    FillWallets(game);
    SetHighscore(game, {.ReachedWorld = 5, .ViewedWorld = 5});
    ReachCampaign(game);
    for (const auto* world : {"5", "4", "3", "2"}) {
        game.Advance(0.6);
        GalleryShot::SavePage(game, world);
        game.Tap("prevWorldButton");
    }
}

// A run lost in its first fight brings home what it gathered, which flies to the wallets as the campaign screen opens.
GALLERY_SHOT("campaign-fly-in") {
    using enum Credits;
    // With one hit point and no cards played, the first blow that gets through ends the run. The
    // loot is given at the start, so nothing has to be won.
    ContinueSavedRun(game, {.fight = FirstFight(game, 1),
                            .hitPoints = 1,
                            .loot = {{SoftCurrency, 120}, {HardCurrency, 8}, {CommonChestKey, 1}}});
    while (!BattleHarness::IsOver()) game.EndTurn();
    game.RunUntil([&] { return game.CanTap("leaveButton"); }, "the summary");
    game.Tap("leaveButton");
    // The tokens are looked for before the clock is advanced, so the 0.6 seconds count from their
    // take-off and not from the tap.
    game.RunUntil([&] { return !game.FindAll<CurrencyTokenGraphics>().empty(); }, "the loot to fly");
    game.Advance(0.6);
    GalleryShot::SavePage(game, "tokens");
}

// A veteran's gift, announced on the title screen and then opened chest by chest.
GALLERY_SHOT("item-giveaway") {
    game.OpenMainMenu();
    // The creation date and the high score make this a veteran's save, and have to be in place
    // before the gifts are worked out.
    Preferences::SetString(ItemGiveaway::CreationDateKey, "20220101");
    SetHighscore(game, {.ReachedWorld = 5, .ViewedWorld = 5});
    // The result is not awaited here, because the taps that carry the giveaway on come only
    // further down.
    ItemGiveawayPopupGraphics::GiveCompensationItemsIfAnyAndWaitFinish();
    game.Advance(1);
    GalleryShot::SavePage(game, "announcement");
    game.Tap("openGiftsButton");
    game.RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::ChestPopup); }, "the first chest");
    game.Advance(1);
    game.TapAt({270, 500});
    game.Advance(2);
    GalleryShot::SavePage(game, "chest");
}

}  // namespace vellmoor
