#include "combat/engine/i_combat_initializer.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "economy/credits.h"
#include "economy/loot/i_loot_acquired_service.h"
#include "playtest/gallery.h"
#include "run/i_progression_manager.h"
#include "run/popups/end_game_popups.h"
#include "run/popups/end_run_rewards_screen_graphics.h"
#include "run/popups/popup_continue_graphics.h"
#include "run/popups/popup_defeat_graphics.h"
#include "run/popups/popup_last_breath_graphics.h"
#include "run/popups/pre_boss_popup_graphics.h"
#include "run/progression_config.h"
#include "support/emblems.h"

namespace vellmoor {

namespace {

void Win(BattleHarness& game, BattleSetup setup) {
    setup.prepare = [&] { WearEmblems(game, {EmblemType::Greed}); };
    game.Start(setup);
    StartBattleCoroutine(CoroutineFlag::EndCombat, Get<ICombatInitializer>()->EndCombatProcedure(true));
    game.RunUntil([&] { return game.CanTap("collectButton"); }, "the reward");
    game.Advance(1);
}

// Puts a run of the campaign at that stage; a negative one counts from the end.
void EnterWorld(BattleHarness& game, int world, int stage) {
    const auto progression = Get<IProgressionManager>();
    const auto campaign = progression->GetProgressionConfig(CombatModeType::Standard);
    progression->SetWorld(world, campaign->GetProgression(world - 1), CombatModeType::Standard);
    progression->UpdateIsRunTrulyActive(true);
    game.Await(progression->StartProgression());
    progression->SetCurrentStage(stage < 0 ? progression->GetTotalStagesCount() + stage : stage);
    game.Await(progression->SetCurrentEncounterVariationIndex(0));
}

}  // namespace

GALLERY_SHOT_BEFORE_BOOT("run-reward") {
    Win(game, {.encounter = R"({"rewardedSoftCurrencyKFactor": 60})"});
    GalleryShot::SavePage(game, "win");
    game.Tap("collectButton");
    game.RunUntil([&] { return game.CanTap("middleCard/take"); }, "the cards");
    GalleryShot::SavePage(game, "cards");
    game.Tap("rightCard/take");
    game.Advance(0.25);
    GalleryShot::SavePage(game, "taken");
}

GALLERY_SHOT_BEFORE_BOOT("run-won") {
    Win(game, {.hero = Character::Witch, .encounter = R"({"Fight": "BossFight", "rewardedSoftCurrencyKFactor": 250})"});
    GalleryShot::SavePage(game, "reward");
    for (const Credits credit : {Credits::CommonChestKey, Credits::WitchEquipTokenAtk, Credits::HardCurrency}) {
        Get<ILootAcquiredService>()->IncrementLoot(CreditAmount{credit, 3});
    }
    game.Tap("collectButton");
    game.RunUntil([&] { return game.CanTap("nextScreenButton"); }, "the triumph");
    GalleryShot::SavePage(game, "final");
    game.Tap("nextScreenButton");
    game.Advance(3);
    GalleryShot::SavePage(game, "summary");
}

GALLERY_SHOT_BEFORE_BOOT("run-lost") {
    game.Start({});
    PopupLastBreathGraphics::Open(false);
    game.Advance(2.8);
    GalleryShot::SavePage(game, "last-breath");
    game.Tap("refuseButton");
    game.Advance(3);
    GalleryShot::SavePage(game, "summary");
}

GALLERY_SHOT_BEFORE_BOOT("run-defeat") {
    game.Start({});
    PopupDefeatGraphics::Open();
    game.Advance(1.5);
}

GALLERY_SHOT_BEFORE_BOOT("run-challenge-won") {
    game.Start({});
    PopupEndGameFinalGraphics::Open(CombatModeType::ChaosChallenge);
    game.Advance(1.5);
}

GALLERY_SHOT("run-victory-panel") {
    game.OpenMainMenu();
    game.LoadQml("VictoryPanel { x: 50; y: 350; z: 1000 }");
}

GALLERY_SHOT("run-continue") {
    game.OpenMainMenu();
    EnterWorld(game, 1, 2);
    PopupContinueGraphics::Open();
    game.Advance(1);
    GalleryShot::SavePage(game, "offer");
    game.Tap("abandonButton");
    game.Advance(1);
    GalleryShot::SavePage(game, "give-up");
}

GALLERY_SHOT("run-boss") {
    game.OpenMainMenu();
    for (int world = 1; world <= 5; ++world) {
        EnterWorld(game, world, -1);
        game.Await(PreBossPopupGraphics::Open());
        game.Advance(2);
        GalleryShot::SavePage(game, QString::number(world));
        game.Advance(2);
    }
}

}  // namespace vellmoor
