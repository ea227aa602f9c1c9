#include "core/logging/i_logger.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "ui/kit/scroll_view.h"

using namespace vellmoor;

namespace {

void ScrollMenuTo(GameHarness& game, const QString& section) {
    auto* list = game.Find<ScrollView>("testersMenu/menuList");
    QQuickItem* entry = nullptr;
    for (QQuickItem* child : list ? list->content->childItems() : QList<QQuickItem*>()) {
        if (child->objectName() == section) entry = child;
    }
    if (!list || !entry) throw Error("The testers' menu has no " + section);
    list->ScrollTo(entry);
    game.Advance(0.3);
}

}  // namespace

// The testers' menu over the campaign screen, opened by its button: its first commands (the database's snapshots),
// the build's information, the game's speed and the list of tools, and the log console with a few lines of each kind,
// one of them selected.
GALLERY_SHOT("qa-menu") {
    ReachCampaign(game);
    game.Tap("testersButton");
    game.Advance(0.6);
    GalleryShot::SavePage(game, "menu");
    ScrollMenuTo(game, "section:BuildInfo");
    GalleryShot::SavePage(game, "build");
    ScrollMenuTo(game, "section:tools");
    GalleryShot::SavePage(game, "tools");

    game.Tap("tool:qa.console.title");
    game.Advance(0.3);
    game.Tap("clearLog");
    game.ExpectError("A chest of an unknown kind");
    LogInfo("Campaign", "World 1 opened with 3 encounters");
    LogWarning("Store", "The daily offers came late; the old ones stay for now");
    LogError("Chests", "A chest of an unknown kind was skipped");
    game.Advance(0.3);
    game.Tap("logConsole/logEntry1");
    game.Advance(0.3);
    GalleryShot::SavePage(game, "console");
}
