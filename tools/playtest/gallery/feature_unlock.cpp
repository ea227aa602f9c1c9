#include "core/game_services.h"
#include "economy/i_energy_service.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "playtest/gallery.h"
#include "quests/i_feature_unlock_service.h"
#include "run/i_progression_manager.h"

using namespace vellmoor;

// Back on the campaign screen after the run that unlocked the witch and the energy wallet: the witch is announced
// first, in person, then the packs with their icon, which flies to the wallet.
GALLERY_SHOT("feature-unlock") {
    game.OpenMainMenu();
    game.Await(Get<IProgressionManager>()->UnlockCharacter(Character::Witch));
    game.Await(Get<IEnergyService>()->UnlockEnergyWallet());
    game.Await(FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd());
    game.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));

    game.RunUntil([&] { return game.CanTap("FeatureUnlockPopup/continueButton"); }, "the witch's announcement");
    game.Advance(1);
    GalleryShot::SavePage(game, "witch");
    game.Tap("FeatureUnlockPopup/continueButton");
    game.RunUntil([&] { return game.CanTap("FeatureUnlockPopup/continueButton"); }, "the packs' announcement");
    game.Advance(1);
    GalleryShot::SavePage(game, "packs");
    game.Tap("FeatureUnlockPopup/continueButton");
    game.Advance(0.45);
    GalleryShot::SavePage(game, "flight");
}
