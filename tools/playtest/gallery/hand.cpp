#include "combat/hand/hand_widgets.h"
#include "core/game_services.h"
#include "platform/system/diagnostics.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"

using namespace vellmoor;

// The middle card of the first hand of a saved run, held by pointer: lifted, then carried over the play line.
GALLERY_SHOT("hand-held-card") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    game.Press({270, 736});
    game.MoveTo({300, 660});
    game.Advance(1);
    GalleryShot::SavePage(game, "lifted");
    game.MoveTo({370, 500});
    game.Step(2);
    GalleryShot::SavePage(game, "over-the-line");
}

// The chandler of world 2 summons first and glues a card to its place on the second turn.
GALLERY_SHOT("hand-sticky-slot") {
    ContinueSavedRun(game, {.world = 2, .fight = "chandler_and_wickling"});
    const auto isStuck = [&] {
        return std::ranges::any_of(game.FindAll<CardSlotGraphics>(), &CardSlotGraphics::IsLocked);
    };
    for (int turn = 0; turn < 3 && !isStuck(); ++turn) game.EndTurn();
    if (!isStuck()) throw Error("No card was stuck to its place");
    game.Advance(1);
}

// Cards that join a pile float on show until the screen is touched. The witch's lights, taken as an earlier fight's
// reward, bring three when played.
GALLERY_SHOT("hand-added-cards") {
    ContinueSavedRun(game, {.hero = Character::Witch, .fight = FirstFight(game, 1), .takenCards = {"marsh_lights"}});
    game.ReleaseCard(EndTurnsUntilInHand(game, "marsh_lights"));
    game.RunUntil([] { return Diagnostics::Read("touch_keys").toArray().contains("showing an added card"); },
                  "the added cards");
}

// The draw pile in the second turn of a saved run, once the first hand has gone to the discard pile.
GALLERY_SHOT("hand-draw-pile") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    game.EndTurn();
    game.Tap("drawPile");
}

// What the first enemy of a saved run means to do, asked by tapping its balloon.
GALLERY_SHOT("tooltip-intent") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    game.Tap("intent");
}

// A knock on the rim weakens the first enemy of a saved run; its new status is tapped.
GALLERY_SHOT("tooltip-status") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    PlayCardNamed(game, "rim_knock");
    game.Tap("enemyWeak");
}
