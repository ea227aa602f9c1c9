/*
 * Pictures the store for a player with fixed progress and funds: one shot goes through its
 * sections, the other stops at the question before a chest is bought. Both enter by OpenStore,
 * which sets progress and wallet before it taps the store's tab. ShowSection then opens a section,
 * gives it a second and saves the page.
 */
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "playtest/gallery.h"
#include "store/ui/store_graphics.h"
#include "support/hub_progress.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

// A player of world 3 with coins, crystals and keys, who opens the store from the menu bar.
void OpenStore(GameHarness& game) {
    game.OpenCampaign();
    SetHighscore(game, {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 4});
    const auto credits = Get<ICredits>();
    credits->SetCredits(Credits::SoftCurrency, 12400, "gallery");
    credits->SetCredits(Credits::HardCurrency, 850, "gallery");
    credits->SetCredits(Credits::CommonChestKey, 2, "gallery");
    credits->SetCredits(Credits::RareChestKey, 1, "gallery");
    game.Tap("storeTab");
    // The screen's name alone is not enough: the transition must also be over before the shots go
    // on.
    game.RunUntil(
        [&] {
            return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::StoreScene &&
                   !Get<IScreenFlowController>()->IsInTransition();
        },
        "the store");
    game.Advance(1.5);
}

void ShowSection(GameHarness& game, StoreAnchor section, const QString& page) {
    game.Await(StoreGraphics::Open(section));
    game.Advance(1);
    GalleryShot::SavePage(game, page);
}

}  // namespace

GALLERY_SHOT("store") {
    OpenStore(game);
    GalleryShot::SavePage(game, "top");
    ShowSection(game, StoreAnchor::TrinketsSection, "trinkets");
    ShowSection(game, StoreAnchor::HardCurrencySection, "crystals");
    ShowSection(game, StoreAnchor::SoftCurrencySection, "coins");
    ShowSection(game, StoreAnchor::ChestsSection, "chests");
    ShowSection(game, StoreAnchor::ChestBannersSection, "bundles");
}

// A player who owns two trinkets sees them checked, and spending coins on a chest asks first, over the locked store.
GALLERY_SHOT("store-buying") {
    // OpenStore sets coins, crystals and two kinds of key but no trinkets, so these are granted
    // here, before the store opens.
    Get<ICredits>()->SetCredits(Credits::TrinketOfOpening, 1, "gallery");
    Get<ICredits>()->SetCredits(Credits::GiftOfAbundance, 1, "gallery");
    OpenStore(game);
    ShowSection(game, StoreAnchor::TrinketsSection, "owned");
    // ShowSection would also save a page; here the section is opened only to reach the chest's
    // button.
    game.Await(StoreGraphics::Open(StoreAnchor::ChestsSection));
    game.Advance(1);
    game.Tap("WoodenChest/buySc");
    // The question stays unanswered, so the picture shows it still waiting.
    game.RunUntil([&] { return game.CanTap("actionSc"); }, "the confirmation");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "confirm");
}

}  // namespace vellmoor
