#include "core/game_services.h"
#include "economy/i_credits.h"
#include "modes/i_progression_track_service.h"
#include "modes/progression_track_data.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "qa/panels/clock_test_panel_graphics.h"
#include "qa/panels/equip_token_test_panel_graphics.h"
#include "qa/panels/offer_bundles_test_panel_graphics.h"
#include "qa/panels/progression_track_test_panel_graphics.h"
#include "qa/panels/quests_test_panel_graphics.h"

using namespace vellmoor;

// The equip-token panel over the campaign, with tokens of a few kinds, then with a quantity that is no number, one that
// takes tokens away and one that would take more than there are.
GALLERY_SHOT("qa-panel-tokens") {
    ReachCampaign(game);
    Get<ICredits>()->AddCredits(Credits::SwordsmanEquipTokenAtk, 12, "gallery");
    Get<ICredits>()->AddCredits(Credits::SwordsmanEquipTokenHP, 3, "gallery");
    game.Await(EquipTokenTestPanelGraphics::Open());
    game.Advance(0.5);
    GalleryShot::SavePage(game, "rows");
    game.Find("SwordsmanEquipTokenAtk/quantityField/input")->setProperty("text", "twelve");
    game.Find("SwordsmanEquipTokenDef/quantityField/input")->setProperty("text", "-2");
    game.Find("SwordsmanEquipTokenHP/quantityField/input")->setProperty("text", "-5");
    game.Tap("SwordsmanEquipTokenHP/update");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "refused");
}

GALLERY_SHOT("qa-panel-bundles") {
    ReachCampaign(game);
    game.Await(OfferBundlesTestPanelGraphics::Open());
    game.Advance(0.5);
}

// The selected hero's track with its first rune owned, so that a stat's breakdown has a line for it.
GALLERY_SHOT("qa-panel-track") {
    ReachCampaign(game);
    const auto track = Get<IProgressionTrackService>();
    const auto first = track->GetTrackSectionCachesForCurrentCharacter()->front().UpgradeCaches.front().Config;
    game.Await(track->GiveUpgrade(Character::Swordsman, first->UpgradeId()));
    game.Await(ProgressionTrackTestPanelGraphics::Open());
    game.Advance(1);
}

GALLERY_SHOT("qa-panel-quests") {
    ReachCampaign(game);
    game.Await(QuestsTestPanelGraphics::Open());
    game.Tap("DefeatBoss/add");
    game.Tap("DefeatBoss/add");
    game.Advance(0.5);
}

// The game clock a day ahead, then a typed date that does not exist, then one that does.
GALLERY_SHOT("qa-panel-clock") {
    ReachCampaign(game);
    game.Await(ClockTestPanelGraphics::Open());
    game.Tap("day/add");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "day");
    game.Find("moment/input")->setProperty("text", "2027-02-30 10:00");
    game.Tap("goToMoment");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "refused");
    game.Find("moment/input")->setProperty("text", "2027-03-01 12:30");
    game.Tap("goToMoment");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "moved");
}
