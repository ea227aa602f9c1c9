#include "economy/i_credits.h"
#include "offers/bundles/i_bundle_service.h"
#include "offers/bundles/ui/offer_bundle_popup_graphics.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "offers/purchases/iap_store.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "support/hub_progress.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

void AwaitTheStore(GameHarness& game) {
    game.RunUntil([] { return GameServices::GetService<IAPStore>() && Get<IAPStore>()->IsEnabled(); },
                  "the purchase store");
}

bool IsOpen(const QString& popup) {
    return Get<IScreenFlowController>()->IsPopupOpen(popup);
}

// A swordsman who has reached the world and lost there as often as a struggle bundle asks.
void StruggleIn(GameHarness& game, int world) {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1240, "gallery");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 85, "gallery");
    SetHighscore(game, {.ReachedWorld = world, .ViewedWorld = world, .ReachedStage = 9});
    const auto unlocks = Get<IStruggleBundleUnlockService>();
    for (int defeat = 0; defeat < 3; ++defeat)
        game.Await(unlocks->TryIncreaseLastWorldDefeatCount(Character::Swordsman));
}

}  // namespace

// The starter bundle as it first opens by itself on the campaign screen.
GALLERY_SHOT("offer-bundle-starter") {
    game.OpenMainMenu();
    AwaitTheStore(game);
    game.Await(Get<IBundleSupportService>()->ResetVisualized(OfferBundle::Starter));
    game.Tap("playButton");
    game.RunUntil([] { return IsOpen(Screens::OfferBundleStarterPopup); }, "the starter bundle");
    game.Advance(1.5);
}

// Each world's struggle bundle, as it opens by itself for a player who keeps losing there.
GALLERY_SHOT("offer-bundle-struggle") {
    game.OpenMainMenu();
    AwaitTheStore(game);
    ReachCampaign(game);
    for (const int world : {2, 3, 4, 5}) {
        StruggleIn(game, world);
        const auto bundle = static_cast<OfferBundle>(100 + world);
        game.Await(Get<IBundleSupportService>()->UpdateUnlockPersistenceCache());
        Get<IBundleService>()->GetBundleById(OfferBundleNames::GetProductName(bundle))->ShouldBeActive();
        game.Await(OfferBundlePopupGraphics::Open(bundle));
        game.Advance(1.5);
        GalleryShot::SavePage(game, QString::number(world));
        game.Back();
        game.RunUntil([] { return !IsOpen(Screens::OfferBundleStrugglePopup); }, "the popup to close");
    }
}

// The campaign screen with the starter bundle's button and, below it, that of world 3's struggle bundle, which opened
// by itself first.
GALLERY_SHOT("campaign-offer-bundles") {
    game.OpenMainMenu();
    AwaitTheStore(game);
    StruggleIn(game, 3);
    ReachCampaign(game);
    // The struggle bundle is new, and opens by itself first.
    game.RunUntil([] { return IsOpen(Screens::OfferBundleStrugglePopup); }, "the struggle bundle");
    game.Advance(1);
    game.Tap("offerBundleLater");
    game.RunUntil([&] { return game.CanTap("offerBundleStruggle3"); }, "the struggle bundle's button");
    game.Advance(1);
}

}  // namespace vellmoor
