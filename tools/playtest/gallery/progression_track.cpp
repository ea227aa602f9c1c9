#include "economy/i_credits.h"
#include "modes/i_progression_track_service.h"
#include "modes/progression_track/ui/progression_track_graphics.h"
#include "modes/progression_track/ui/track_upgrade_cell_graphics.h"
#include "modes/progression_track/ui/track_upgrade_tooltip_graphics.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "run/i_progression_manager.h"
#include "support/hub_progress.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// The hero has reached world 3 and owns the first `bought` runes of the lane, with these coins.
void ReachTrack(GameHarness& game, Character hero, int bought, double coins) {
    ReachCampaign(game);
    const auto progression = Get<IProgressionManager>();
    if (hero != Character::Swordsman) game.Await(progression->UnlockCharacter(hero));
    game.Await(progression->SetSelectedCharacter(hero));
    // The track opens after a few runs.
    for (int run = 0; run < 3; ++run) game.Await(progression->IncrementCharacterRuns());
    SetHighscore(game, {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 4});
    const auto track = Get<IProgressionTrackService>();
    int given = 0;
    const TrackSectionCacheList sections = track->GetTrackSectionCachesForCurrentCharacter();
    for (const TrackSectionCache& section : *sections) {
        for (const TrackUpgradeCache& rune : section.UpgradeCaches) {
            if (given++ < bought) game.Await(track->GiveUpgrade(hero, rune.Config->UpgradeId()));
        }
    }
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, coins, "gallery");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 85, "gallery");
    // By the store and back, so that the menu bar is made for the hero chosen here.
    game.Tap("storeTab");
    game.RunUntil([&] { return game.CanTap("adventureTab"); }, "the store");
    game.Tap("adventureTab");
    game.RunUntil([&] { return game.CanTap("startAdventureButton"); }, "the campaign screen");
    game.Tap("trackTab");
    game.RunUntil([&] { return !game.FindAll<ProgressionTrackGraphics>().empty(); }, "the track screen");
    game.RunUntil([] { return !Get<IScreenFlowController>()->IsInTransition(); }, "the track screen to settle");
    game.Advance(1);
}

// The first rune that can be bought now.
TrackUpgradeCellGraphics& AvailableRune(GameHarness& game) {
    for (const auto& section : game.FindAll<ProgressionTrackGraphics>().front()->Sections()) {
        for (const auto& cell : section->Cells()) {
            if (cell->State() == TrackUpgradeState::Available) return *cell;
        }
    }
    throw std::runtime_error("No rune can be bought");
}

}  // namespace

// Each hero's track with some runes bought, the next one open, and the shut sections above; then the top of the
// swordsman's track, where the open sections end, and a rune's claim.
GALLERY_SHOT("progression-track") {
    ReachTrack(game, Character::Swordsman, 4, 1240);
    GalleryShot::SavePage(game, "swordsman");
    TrackUpgradeCellGraphics& rune = AvailableRune(game);
    game.Tap(rune.button);
    game.Advance(0.2);
    game.Tap(rune.upgradeTooltip->buyButton);
    game.RunUntil([&] { return rune.IsClaiming(); }, "the claim");
    game.Advance(0.45);
    GalleryShot::SavePage(game, "claiming");
    game.RunUntil([&] { return !rune.IsClaiming(); }, "the claim to end");
    game.Advance(1);
    GalleryShot::SavePage(game, "claimed");
    auto* screen = game.FindAll<ProgressionTrackGraphics>().front();
    for (const auto& section : screen->Sections()) {
        if (section->SectionCache().IsLastBeforeLockedSections) screen->scrollRect->ScrollTo(section->borderLine);
    }
    game.Advance(0.3);
    GalleryShot::SavePage(game, "border");
    screen->scrollRect->SetOffset(0);
    game.Advance(0.3);
    GalleryShot::SavePage(game, "top");
}

GALLERY_SHOT("progression-track-witch") {
    ReachTrack(game, Character::Witch, 2, 400);
    GalleryShot::SavePage(game, "lane");
}

// A rune's tooltip when the coins cover it, and when they fall short, with the price in red.
GALLERY_SHOT("progression-track-tooltip") {
    ReachTrack(game, Character::Swordsman, 1, 1240);
    TrackUpgradeCellGraphics& rune = AvailableRune(game);
    game.Tap(rune.button);
    game.Advance(0.3);
    GalleryShot::SavePage(game, "affordable");
    game.TapAt(QPointF(30, 400));
    game.Advance(0.2);
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 10, "gallery");
    rune.UpdateVisualsAccordingToState();
    game.Tap(rune.button);
    game.Advance(0.3);
    GalleryShot::SavePage(game, "short");
}

}  // namespace vellmoor
