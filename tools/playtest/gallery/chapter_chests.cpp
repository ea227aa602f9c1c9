#include "economy/i_credits.h"
#include "modes/chapter_chest/chapter_chest_track_graphics.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "support/hub_progress.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

// The chest track on the campaign screen of a swordsman who has reached world 3: the first chest ready and glowing;
// a locked chest's contents; the opening; and the track slid on by one chest after the second claim, with the third
// chest ready.
GALLERY_SHOT("campaign-chapter-chests") {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1240, "gallery");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 85, "gallery");
    SetHighscore(game, {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 5});
    ReachCampaign(game);
    game.Advance(1);
    GalleryShot::SavePage(game, "ready");
    game.Tap("chapterChestRight");
    game.Advance(0.3);
    GalleryShot::SavePage(game, "contents");
    game.TapAt(QPointF(270, 300));
    game.Advance(0.3);
    const auto flow = Get<IScreenFlowController>();
    for (const QString place : {"chapterChestLeft", "chapterChestMiddle"}) {
        game.Tap(place);
        game.Advance(0.35);
        if (place == QString("chapterChestLeft")) GalleryShot::SavePage(game, "opening");
        game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the chest's rewards");
        game.Tap("collectRewards");
        game.RunUntil([&] { return !flow->IsPopupOpen(Screens::GenericRewardsPopup); }, "the rewards to close");
        const auto* track = game.FindAll<ChapterChestTrackGraphics>().at(0);
        game.RunUntil([&] { return track->IsUpdating(); }, "the track to set up again");
        if (place == QString("chapterChestMiddle")) {
            game.Advance(0.3);
            GalleryShot::SavePage(game, "sliding");
        }
        game.RunUntil([&] { return !track->IsUpdating(); }, "the track to be set up");
        game.Advance(0.5);
    }
    GalleryShot::SavePage(game, "slid");
}

}  // namespace vellmoor
