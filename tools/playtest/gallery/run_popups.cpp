#include "core/game_services.h"
#include "economy/credits.h"
#include "economy/i_credits.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "run/popups/end_run_rewards_screen_graphics.h"
#include "run/popups/popup_defeat_graphics.h"
#include "run/progression_config.h"
#include "support/emblems.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

namespace {

// Cards that a run of world 1 may have taken on its way to the boss, one a fight won: with them the greedy player
// beats the boss, which the starting deck alone seldom does.
const QStringList kCardsTakenBeforeTheBoss{"wild_swing",       "headlong",        "battle_cry",
                                           "plant_the_shield", "hold_the_line",   "hip_flask",
                                           "giant_feller",     "sword_and_board", "second_plate"};

// World 1's boss beaten by pointer in a saved run, whose deck holds the cards taken on the way there and whose hero
// wears an emblem that adds to the coins; then steps until its reward is up.
void BeatWorldOneBoss(BattleHarness& game) {
    using enum Credits;
    WearEmblems(game, {EmblemType::Greed});
    ContinueSavedRun(game, {.fight = "oakhorn",
                            .takenCards = kCardsTakenBeforeTheBoss,
                            .loot = {{CommonChestKey, 2}, {SwordsmanEquipTokenAtk, 3}, {SoftCurrency, 180}}});
    WinUntilReward(game);
}

// Then collects it and steps until the triumph takes input.
void CollectUntilTriumph(BattleHarness& game) {
    game.Tap("collectButton");
    game.RunUntil([&] { return game.CanTap("nextScreenButton"); }, "the triumph");
}

}  // namespace

// The first fight of a saved run, won by pointer with an emblem that adds to the coins.
GALLERY_SHOT("run-reward") {
    WearEmblems(game, {EmblemType::Greed});
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    WinUntilReward(game);
    GalleryShot::SavePage(game, "win");
    game.Tap("collectButton");
    game.RunUntil([&] { return game.CanTap("middleCard/take"); }, "the cards");
    GalleryShot::SavePage(game, "cards");
    game.Tap("rightCard/take");
    game.Advance(0.25);
    GalleryShot::SavePage(game, "taken");
}

// The reward of that fight, the triumph, and the summary of the run.
GALLERY_SHOT("run-won") {
    BeatWorldOneBoss(game);
    GalleryShot::SavePage(game, "reward");
    CollectUntilTriumph(game);
    GalleryShot::SavePage(game, "final");
    game.Tap("nextScreenButton");
    game.Advance(3);
    GalleryShot::SavePage(game, "summary");
}

// Back on the campaign screen from the summary of that run, world 2 is revealed once the loot has flown home.
GALLERY_SHOT("campaign-unlock") {
    BeatWorldOneBoss(game);
    CollectUntilTriumph(game);
    game.Tap("nextScreenButton");
    game.RunUntil([&] { return game.CanTap("leaveButton"); }, "the summary");
    game.Tap("leaveButton");
    game.RunUntil([&] { return !game.Logged("Unlock Initialized").isEmpty(); }, "the new world's reveal");
    game.Advance(1.4);
    GalleryShot::SavePage(game, "reveal");
}

// A hero at his last hit point, in the first fight of a saved run, with a gift that grants a last breath.
GALLERY_SHOT("run-lost") {
    Get<ICredits>()->SetCredits(Credits::GiftOfPerseverance, 1, "gallery");
    ContinueSavedRun(game, {.fight = FirstFight(game, 1), .hitPoints = 1});
    while (!BattleHarness::IsOver()) game.EndTurn();
    game.RunUntil([&] { return game.CanTap("refuseButton"); }, "the last breath");
    game.Advance(2.8);
    GalleryShot::SavePage(game, "last-breath");
    game.Tap("refuseButton");
    game.Advance(3);
    GalleryShot::SavePage(game, "summary");
}

// No screen of the game opens these: a lost run goes to its summary, and no popup holds the victory panel. They are
// opened over the first fight of a saved run and the title screen. A challenge's triumph is in "chaos-challenge-won".
GALLERY_SHOT("run-defeat") {
    ContinueSavedRun(game, {.fight = FirstFight(game, 1)});
    PopupDefeatGraphics::Open();
    game.Advance(1.5);
}

GALLERY_SHOT("run-victory-panel") {
    game.OpenMainMenu();
    game.LoadQml("VictoryPanel { x: 50; y: 350; z: 1000 }");
}

GALLERY_SHOT("run-continue") {
    OpenSavedRun(game, {.fight = FirstFight(game, 1)});
    game.Advance(1);
    GalleryShot::SavePage(game, "offer");
    game.Tap("abandonButton");
    game.Advance(1);
    GalleryShot::SavePage(game, "give-up");
}

// Each world's boss is announced as its path is taken, one world to a picture.
const bool kBossShots = [] {
    for (int world = 1; world <= 5; ++world) {
        GalleryShot(QString("run-boss-%1").arg(world), true, [world](BattleHarness& game) {
            ContinueSavedRun(game, {.world = world});
            // The first of the boss's paths that the map offers: some worlds give it two.
            for (const QString path : {"forwardPath", "leftPath", "rightPath"}) {
                const QQuickItem* sign = game.Find(path + "/choose");
                if (sign == nullptr || !sign->isVisible()) continue;
                game.Tap(path + "/choose");
                break;
            }
            game.RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::PreBossAnimationPopup); },
                          "the boss's announcement");
            game.Advance(2);
        });
    }
    return true;
}();

}  // namespace vellmoor
