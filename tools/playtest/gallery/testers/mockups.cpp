#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "qa/mockups/card_mockup_graphics.h"
#include "qa/mockups/enemy_speech_mockup_graphics.h"

using namespace vellmoor;

// The testers' enemy speech screen: the world filter open over the list, world 3's sleeping boss on its second line,
// and a foe of that world that has nothing to say.
GALLERY_SHOT("qa-enemy-speech") {
    game.OpenMainMenu();
    EnemySpeechMockupGraphics::Open();
    game.RunUntil(
        [&] {
            const auto* screen = game.Find<EnemySpeechMockupGraphics>("EnemySpeechMockup");
            return screen && screen->IsListBuilt();
        },
        "the enemy list");
    game.Tap("worldFilter/opener");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "filter");
    game.Tap("worldFilter/option3");
    game.Tap("geode_wyrm");
    game.Tap("nextButton");
    game.Advance(1);
    GalleryShot::SavePage(game, "speech");
    game.Tap("basket_cobra");
    game.Advance(1);
    GalleryShot::SavePage(game, "silent");
}

// The testers' card popup over the first fight of a saved run: the battle's testers' button under its help button,
// the swordsman's base cards as the popup opens, a card chosen with its tooltip, and the owner filter open.
GALLERY_SHOT("qa-cards-mockup") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    GalleryShot::SavePage(game, "button");
    game.Tap("testersCardsButton");
    game.RunUntil(
        [&] {
            const auto* popup = game.Find<CardMockupGraphics>("CardMockup");
            return popup && popup->IsSetUp();
        },
        "the card mockup");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "opened");
    const auto* popup = game.Find<CardMockupGraphics>("CardMockup");
    game.Tap(popup->deckViewer->cardsContainer->childItems().at(1));
    game.Advance(0.5);
    GalleryShot::SavePage(game, "chosen");
    game.Tap("ownerFilter/opener");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "owners");
}
