#include "economy/i_credits.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/energy/i_energy_service.h"
#include "playtest/gallery.h"
#include "run/i_progression_manager.h"
#include "support/hub_progress.h"
#include "ui/hud/i_global_hud.h"

namespace vellmoor {
namespace {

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
    game.OpenCampaign();
}

GALLERY_SHOT("campaign-locked") {
    game.OpenCampaign();
    game.Tap("nextWorldButton");
}

GALLERY_SHOT("campaign-worlds") {
    FillWallets(game);
    SetHighscore(game, {.ReachedWorld = 5, .ViewedWorld = 5});
    game.OpenCampaign();
    for (const auto* world : {"5", "4", "3", "2"}) {
        game.Advance(0.6);
        GalleryShot::SavePage(game, world);
        game.Tap("prevWorldButton");
    }
}

GALLERY_SHOT("campaign-unlock") {
    SetHighscore(game, {.ReachedWorld = 2, .ViewedWorld = 1, .ReachedStage = -1});
    game.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
    game.Advance(2.4);
    GalleryShot::SavePage(game, "reveal");
}

GALLERY_SHOT("campaign-fly-in") {
    game.OpenCampaign();
    Get<IGlobalHud>()->AnimateCurrencyToWallet(Credits::SoftCurrency, 120, QPointF(-100, 100));
    Get<IGlobalHud>()->AnimateCurrencyToWallet(Credits::HardCurrency, 8);
    game.Advance(0.95);
    GalleryShot::SavePage(game, "tokens");
}

}  // namespace vellmoor
