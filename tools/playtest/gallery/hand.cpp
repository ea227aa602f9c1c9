#include "combat/hand/hand_widgets.h"
#include "core/game_services.h"
#include "platform/system/diagnostics.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"

using namespace vellmoor;

namespace {

void StartBattle(BattleHarness& game) {
    const QString enemy = R"({"ActionsQueue": [{"Intention": "@enemy/intentions/attack",
        "Behaviours": [{"type": "AttackPlayerBehavior", "Modifier": 4}]}]})";
    game.Start({.deck = {"slash", "guarded_strike", "brace", "nick", "whirlwind", "avalanche"},
                .deckSize = 6,
                .enemies = {enemy, enemy, enemy}});
}

}  // namespace

GALLERY_SHOT_BEFORE_BOOT("hand-held-card") {
    StartBattle(game);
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

// Cards that join a pile float on show until the screen is touched. The witch's lights bring three, played by hand.
GALLERY_SHOT_BEFORE_BOOT("hand-added-cards") {
    game.Start({.hero = Character::Witch, .deck = {"marsh_lights", "marsh_lights", "marsh_lights"}});
    game.ReleaseCard(0);
    game.RunUntil([] { return Diagnostics::Read("touch_keys").toArray().contains("showing an added card"); },
                  "the added cards");
}

GALLERY_SHOT_BEFORE_BOOT("hand-draw-pile") {
    StartBattle(game);
    game.Tap("drawPile");
}

GALLERY_SHOT_BEFORE_BOOT("tooltip-intent") {
    StartBattle(game);
    game.Tap("intent");
}

GALLERY_SHOT_BEFORE_BOOT("tooltip-status") {
    game.Start({.deck = {R"([{"type": "ActivateFirewallBehaviour", "burningAmount": 2, "Modifier": 2}])"}});
    game.Play(0);
    game.Tap("heroFirewall");
}
