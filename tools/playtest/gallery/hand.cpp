#include "combat/engine/i_combat_initializer.h"
#include "combat/hand/i_card_manager.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "playtest/gallery.h"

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

GALLERY_SHOT_BEFORE_BOOT("hand-sticky-slot") {
    StartBattle(game);
    game.Await(Get<ICardManager>()->ApplyStickinessOnRandomSlot());
}

GALLERY_SHOT_BEFORE_BOOT("hand-added-cards") {
    StartBattle(game);
    const auto cards = Get<ICardManager>();
    StartBattleCoroutine(CoroutineFlag::None, cards->AddTemporaryCards(CardPile::Discard, cards->GetDrawPileCards()));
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
