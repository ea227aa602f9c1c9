#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_animator_graphics.h"
#include "combat/enemies/views/enemy_fx_graphics.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/presentation/combatant_widgets.h"
#include "core/game_services.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "support/player/player.h"

using namespace vellmoor;

namespace {

// Whether some enemy's figure plays that clip now.
bool IsInClip(const QString& clip) {
    return std::ranges::any_of(Get<IEnemyManager>()->GetEnemiesList(), [&](const Ref<EnemyGraphics>& enemy) {
        return enemy->enemyGraphicsAnimator->skeletonAnimation->CurrentState() == clip;
    });
}

// Whether a sign with that icon plays on some enemy now.
bool IsSignPlaying(BattleHarness& game, const QString& icon) {
    return std::ranges::any_of(game.FindAll<EnemySignGraphics>(), [&](const EnemySignGraphics* sign) {
        return sign->icon->Source().endsWith('/' + icon);
    });
}

}  // namespace

// The first fight of a saved run, as its first turn opens.
GALLERY_SHOT("enemies-one") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
}

// A fight of three in world 1, with the enemy in front cut by the swordsman's first slash.
GALLERY_SHOT("enemies-three") {
    ContinueSavedRun(game, {.fight = "conker_and_nettle_and_dewlop"});
    PlayCardNamed(game, "slash");
    game.Advance(1.5);
}

// World 1's elite and its company in a saved run, under their armor, their intents and what is left of the statuses of
// the swordsman's cards, played by pointer as they came to hand.
GALLERY_SHOT("enemies-crowded") {
    const QStringList cards{"scything_arc", "fishing_net", "moor_fog"};
    ContinueSavedRun(game, {.fight = "cairn_and_stumpsnail_and_filch", .takenCards = cards + cards});
    PlayEachOnce(game, cards);
    game.Advance(1);
}

// World 1's boss in a saved run, speaking up as its first turn comes.
GALLERY_SHOT("enemies-boss") {
    ContinueSavedRun(game, {.fight = "oakhorn"});
    EndTurnUntilSpeech(game);
    GalleryShot::SavePage(game, "speech");
}

// World 1's boss of a saved run, played by pointer until it has risen in its second form beside the company it called.
GALLERY_SHOT("enemies-boss-company") {
    // Draws under which the greedy player beats the first form: with others it may fall before the boss rises.
    ContinueSavedRun(game, {.fight = "oakhorn", .drawSeed = 504649350});
    const auto hasRisen = [] {
        return std::ranges::any_of(Get<IEnemyManager>()->GetEnemiesList(), [](const Ref<EnemyGraphics>& enemy) {
            return enemy->Enemy->Config->AssetName() == "oakhorn_uprooted";
        });
    };
    Player player(game, Policy::Named("greedy", 1));
    player.PlayUntil([&] { return (hasRisen() && BattleHarness::CanAct()) || BattleHarness::IsOver(); });
    if (!hasRisen() || BattleHarness::EnemyCount() < 2) throw Error("The boss did not rise beside its company");
    game.Settle();
    GalleryShot::SavePage(game, "front");
    game.Tap("focusRight");
    game.Advance(1);
    GalleryShot::SavePage(game, "aside");
}

// The old thornback of world 1 bears a grudge, and says so as its first turn comes.
GALLERY_SHOT("enemies-speech") {
    ContinueSavedRun(game, {.fight = "old_thornback"});
    EndTurnUntilSpeech(game);
}

// A fight of two in a saved run, played by pointer: the swordsman's slash lands, the stump snail rusts him, the cudgel
// nob strikes, and on the next turn powers itself up.
GALLERY_SHOT("enemies-moves") {
    ContinueSavedRun(game, {.fight = "stumpsnail_and_cudgel_nob"});
    const auto show = [&](const char* page, const std::function<bool()>& isUnderWay, double after) {
        game.RunUntil(isUnderWay, page);
        game.Advance(after);
        GalleryShot::SavePage(game, page);
    };
    game.ReleaseCard(EndTurnsUntilInHand(game, "slash"));
    game.Advance(0.15);
    GalleryShot::SavePage(game, "hit");
    game.Settle();
    game.PressEndTurn();
    show("cast", [&] { return IsSignPlaying(game, "rust"); }, 0.4);
    show("attack", [] { return IsInClip("attack"); }, 0.4);
    game.RunUntil(BattleHarness::CanAct, "the next turn");
    game.PressEndTurn();
    show("power-up", [&] { return IsSignPlaying(game, "powerup"); }, 0.3);
}
