#include "cards/views/list_cards.h"
#include "playtest/gallery.h"
#include "support/run_paths.h"

using namespace vellmoor;

GALLERY_SHOT_BEFORE_BOOT("map-fights") {
    OpenMap(game, {"@pack", "@champion"});
}

// An elite beside the boss with the longest name and an escort.
GALLERY_SHOT_BEFORE_BOOT("map-elite-and-boss") {
    OpenMap(game, {"@encounter/config/world-1/old_thornback", "@encounter/config/world-3/geode_wyrm_and_pollywog"});
}

GALLERY_SHOT_BEFORE_BOOT("map-events") {
    OpenMap(game, {"@encounter/events/camp", "@encounter/events/upgrade"}, 17);
}

GALLERY_SHOT_BEFORE_BOOT("map-one-path") {
    OpenMap(game, {"@encounter/events/mystery"});
}

GALLERY_SHOT_BEFORE_BOOT("event-camp") {
    OpenEvent(game, "camp");
}

namespace {

void PlayCardEvent(GameHarness& game, const QString& event) {
    OpenEvent(game, event, event == "shop" ? 100 : 0);
    GalleryShot::SavePage(game, "arrival");
    game.Tap(game.FindAll<CardDeckViewerGraphics>().front()->actionButton);
    game.Advance(0.5);
    GalleryShot::SavePage(game, "choice");
    if (!game.CanTap("action")) return;
    game.Tap("action");
    game.Advance(3.5);
    GalleryShot::SavePage(game, "result");
}

}  // namespace

GALLERY_SHOT_BEFORE_BOOT("event-upgrade") {
    PlayCardEvent(game, "upgrade");
}

GALLERY_SHOT_BEFORE_BOOT("event-remove") {
    PlayCardEvent(game, "remove");
}

GALLERY_SHOT_BEFORE_BOOT("event-duplicate") {
    PlayCardEvent(game, "duplicate");
}

GALLERY_SHOT_BEFORE_BOOT("event-shop") {
    PlayCardEvent(game, "shop");
}

GALLERY_SHOT_BEFORE_BOOT("event-run-start") {
    OpenRunStartShop(game, 3, 250);
    GalleryShot::SavePage(game, "pack");
    game.Tap("openPack");
    game.Tap("offer1/take");
    game.Advance(1);
    GalleryShot::SavePage(game, "shop");
}
