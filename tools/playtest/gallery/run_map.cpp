#include "cards/views/list_cards.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "support/hub_progress.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

using namespace vellmoor;

namespace {

// In a saved run of world 1, the path to an event of that type, with the coins of a player who has them to spend, and
// the event's arrival.
void ReachCardEvent(BattleHarness& game, int stage, const QStringList& offered, const QString& type, int coins = 0) {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, coins, "gallery");
    ContinueSavedRun(game, {.pathsToStage = stage, .offered = offered});
    game.Tap(PathTo(game, type));
    game.RunUntil([&] { return game.CanTap("leave"); }, "the event");
    game.Advance(1);
    GalleryShot::SavePage(game, "arrival");
}

// Then a card picked and, where the event has one, its outcome.
void ChooseCard(BattleHarness& game, const CardDeckViewerGraphics* card) {
    game.Tap(card->actionButton);
    game.Advance(0.5);
    GalleryShot::SavePage(game, "choice");
    if (!game.CanTap("action")) return;
    game.Tap("action");
    game.Advance(3.5);
    GalleryShot::SavePage(game, "result");
}

void PlayCardEvent(BattleHarness& game, int stage, const QStringList& offered, const QString& type) {
    ReachCardEvent(game, stage, offered, type);
    ChooseCard(game, game.FindAll<CardDeckViewerGraphics>().front());
}

}  // namespace

// The paths of a saved run, as the map draws them on the way to world 1's second fight.
GALLERY_SHOT("map-fights") {
    ContinueSavedRun(game, {.pathsToStage = 2});
}

// World 1's elites, offered side by side.
GALLERY_SHOT("map-elites") {
    ContinueSavedRun(game, {.pathsToStage = kEliteStage, .offered = {"old_thornback", "cairn_and_conker"}});
}

// World 3's boss with its escort, which has the longest name of the bosses.
GALLERY_SHOT("map-boss") {
    ContinueSavedRun(game, {.world = 3, .offered = {"geode_wyrm_and_pollywog"}});
}

// A hurt hero on the way to the camp or the upgrade.
GALLERY_SHOT("map-events") {
    ContinueSavedRun(game, {.pathsToStage = kCampOrUpgradeStage, .hitPoints = 17});
}

// World 2's elite stands alone on its stage, the same as world 1's.
GALLERY_SHOT("map-one-path") {
    ContinueSavedRun(game, {.world = 2, .pathsToStage = kEliteStage});
}

// The camp on the way, where a hurt hero rests.
GALLERY_SHOT("event-camp") {
    ContinueSavedRun(game, {.pathsToStage = kCampOrUpgradeStage, .hitPoints = 37});
    game.Tap(PathTo(game, "Camp"));
    game.Advance(3);
}

GALLERY_SHOT("event-upgrade") {
    PlayCardEvent(game, kCampOrUpgradeStage, {}, "UpgradeCard");
}

GALLERY_SHOT("event-remove") {
    PlayCardEvent(game, kLaterEventStage, {"remove", "duplicate"}, "RemoveCard");
}

GALLERY_SHOT("event-duplicate") {
    PlayCardEvent(game, kFirstEventStage, {"shop", "duplicate"}, "DuplicateCard");
}

// The card shop, with coins for some of its cards: the first is beyond them, and the shop offers coins for it; the
// last is within them, and is bought.
GALLERY_SHOT("event-shop") {
    ReachCardEvent(game, kLaterEventStage, {"shop", "upgrade"}, "PurchaseCard", 100);
    const auto cards = game.FindAll<CardDeckViewerGraphics>();
    game.Tap(cards.front()->actionButton);
    game.RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::NotEnoughScPopup); }, "the offer");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "shortage");
    game.Back();
    game.RunUntil([] { return !Get<IScreenFlowController>()->IsPopupOpen(Screens::NotEnoughScPopup); }, "the shop");
    game.Advance(0.5);
    ChooseCard(game, cards.back());
}

// A hero who has reached world 2 finds the card shop at the start of every run, taken from the campaign screen, with
// energy and gems to spend there.
GALLERY_SHOT("event-run-start") {
    SetHighscore(game, {.ReachedWorld = 2, .ViewedWorld = 1});
    Get<ICredits>()->SetCredits(Credits::Energy, 3, "gallery");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 250, "gallery");
    ReachCampaign(game);
    game.Tap("startAdventureButton");
    game.RunUntil([&] { return game.CanTap("skipPack"); }, "the card shop");
    game.Advance(1);
    GalleryShot::SavePage(game, "pack");
    game.Tap("openPack");
    game.Tap("offer1/take");
    game.Advance(1);
    GalleryShot::SavePage(game, "shop");
}
