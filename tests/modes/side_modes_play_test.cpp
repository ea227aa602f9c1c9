#include <QSettings>

#include "combat/hero/in_combat_player_character_graphics.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "modes/chaos_challenge/ui/challenge_pack_graphics.h"
#include "modes/chaos_challenge/ui/chaos_challenge_graphics.h"
#include "modes/chaos_challenge/ui/chaos_challenge_info_graphics.h"
#include "modes/chapter_chest/chapter_chest_track_graphics.h"
#include "modes/i_chaos_challenge_service.h"
#include "modes/progression_track/ui/progression_track_graphics.h"
#include "modes/progression_track/ui/track_upgrade_cell_graphics.h"
#include "modes/progression_track/ui/track_upgrade_tooltip_graphics.h"
#include "platform/records/json.h"
#include "platform/text/label.h"
#include "quests/feature_unlock_popup_graphics.h"
#include "quests/i_feature_unlock_service.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "support/battle_harness.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/player/campaign.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// The first challenge of the first pack, paid as the shipped remote default says.
constexpr auto kChallenge = "1-1";
// The shipped first chapter chest of the swordsman.
constexpr int kFirstChestCoins = 150;
// A player who loses the challenge plays it again; the bot wins it well within this many runs.
constexpr int kChallengeTries = 4;
// The world the save has reached, whose campaign run shows the hero's attack.
constexpr int kWorld = 3;

QString Screen() {
    return Get<IScreenFlowController>()->GetCurrentScreenName();
}

double Credit(Credits credit) {
    return Get<ICredits>()->GetCreditValue(credit);
}

// The wallet's credit that a challenge's reward adds to, or None for a reward that is no currency.
Credits CreditOf(RewardIdEnum reward) {
    switch (reward) {
        case RewardIdEnum::SC:
            return Credits::SoftCurrency;
        case RewardIdEnum::HC:
            return Credits::HardCurrency;
        case RewardIdEnum::CommonKey:
            return Credits::CommonChestKey;
        case RewardIdEnum::RareKey:
            return Credits::RareChestKey;
        case RewardIdEnum::Energy:
            return Credits::Energy;
        default:
            return Credits::None;
    }
}

// What the challenge's claim adds to each credit of the wallet.
std::map<Credits, double> CurrenciesPaidBy(const QString& challenge) {
    std::map<Credits, double> paid;
    const auto* entry = Get<IChaosChallengeService>()->ChaosChallengeConfig().GetEntry(challenge);
    if (!entry) return paid;
    for (const RewardEnumAmount& reward : entry->GetCompletionRewards()) {
        if (const Credits credit = CreditOf(reward.RewardIdEnum); credit != Credits::None)
            paid[credit] += reward.Amount;
    }
    return paid;
}

void DoubleTap(Harness& game, const QString& name) {
    game.RunUntil([&] { return game.CanTap(name); }, name);
    const QPointF point = *game.ReachablePoint(game.Find(name));
    game.TapAt(point);
    game.TapAt(point);
}

// The swordsman who has reached world 3 over a few runs, in the par gear of world 3 (tools/playtest/par_gear.json),
// with coins for the first rune, who has seen every tutorial and every announcement but that of the challenges, and
// the challenges' explanation. A run's end has just found the challenges open.
void PrepareSave(GameHarness& game) {
    Harness::InstallDownloads();
    game.Boot();
    const auto progression = Get<IProgressionManager>();
    game.Await(progression->SetSelectedCharacter(Character::Swordsman));
    WearGear(game, ParseJson(R"([{"item": "Knight_s_Underwear", "tier": "Normal", "level": 6},
                                 {"item": "Soldier_s_Skullcap", "tier": "Normal", "level": 4},
                                 {"item": "Gardener_s_Apron", "tier": "Normal", "level": 5}])",
                             "gear"));
    SetHighscore(game, {.ReachedWorld = kWorld, .ViewedWorld = kWorld});
    // The hero track opens after two started runs.
    for (int run = 0; run < 3; ++run) game.Await(progression->IncrementCharacterRuns());
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 100, "test");
    // Leaves the main menu on the screen; it marks every tutorial seen.
    game.OpenMainMenu();
    game.Await(Get<ITutorialService>()->ResetSeen(TutorialKey::ChaosRiftExplanation));
    // Every other announcement has been made on earlier visits.
    const auto features = Get<IFeatureUnlockService>();
    using enum FeatureUnlockName;
    for (const FeatureUnlockName feature :
         {ChaoticPack, Patrol, Quests, MaelisCharacter, PiggyBank, ProgressionTrackSwordsman, ProgressionTrackWitch}) {
        game.Await(features->AddNewFeatureAsShownIfUnlocked(GameDatabase(), feature,
                                                            [] { return Task<bool>::Completed(true); }));
    }
    // What the end of the run that reached world 3 does.
    game.Await(FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd());
}

void AwaitCampaign(Harness& game) {
    game.RunUntil([&] { return Screen() == Screens::WorldSelector && game.CanTap("startAdventureButton"); },
                  "the campaign screen");
}

void BackToCampaign(Harness& game) {
    game.Back();
    AwaitCampaign(game);
}

// The challenge screen with every pack and cell built.
ChaosChallengeGraphics& AwaitChallenges(Harness& game) {
    game.RunUntil(
        [&] {
            const auto screens = game.FindAll<ChaosChallengeGraphics>();
            return !screens.empty() && screens.front()->IsSetup() && !Get<IScreenFlowController>()->IsInTransition();
        },
        "the challenge packs");
    ChaosChallengeGraphics& screen = *game.FindAll<ChaosChallengeGraphics>().front();
    for (const auto& pack : screen.Packs()) {
        for (const auto& cell : pack->Cells()) game.RunUntil([&] { return cell->IsSetup(); }, "a challenge cell");
    }
    game.Advance(1);
    return screen;
}

ChallengeGraphics& Cell(Harness& game) {
    return *game.Find<ChallengeGraphics>(QString("challenge") + kChallenge);
}

ChallengeStatus Status(Harness& game) {
    return game.Await(Get<IChaosChallengeService>()->GetCurrentCharacterChaosChallengeStatus(kChallenge));
}

// The attack that the hero's panel shows once the player can act in the first battle of a run.
int AttackShown(Harness& game, Player& player) {
    player.PlayUntil(BattleHarness::CanAct);
    game.RunUntil(
        [&] {
            const auto panels = game.FindAll<InCombatPlayerCharacterGraphics>();
            return !panels.empty() && panels.front()->CombatPlayerCharacter &&
                   !panels.front()->attack->Text().isEmpty();
        },
        "the hero's panel");
    return game.FindAll<InCombatPlayerCharacterGraphics>().front()->attack->Text().toInt();
}

struct ChallengeRun {
    // The hero's attack at the start of its first battle.
    int attack = 0;
    // Whether the cell offers the claim afterwards.
    bool won = false;
};

// From its cell: reads the challenge in its info popup, starts it with the popup's play button and leaves the bot to
// play its run to the end, back on the challenge screen.
ChallengeRun PlayChallengeFromItsCell(Harness& game, Player& player) {
    game.Tap(&Cell(game));
    game.RunUntil([&] { return game.FindAll<ChaosChallengeInfoGraphics>().size() == 1; }, "the challenge's info");
    ChaosChallengeInfoGraphics& info = *game.FindAll<ChaosChallengeInfoGraphics>().front();
    game.RunUntil([&] { return info.IsViewSetup(); }, "the challenge's texts");
    EXPECT_EQ(info.titleText->Text(), Localize("bounty_W01_01_title"));
    EXPECT_EQ(info.effectsText->Text(), Localize("bounty_W01_01_conditions"));
    game.Tap("challengePlayButton");
    game.RunUntil([] { return Screen() == Screens::CombatScene; }, "the challenge's battle");
    EXPECT_EQ(Get<IProgressionManager>()->GetCurrentCombatMode(), CombatModeType::ChaosChallenge);
    ChallengeRun run{.attack = AttackShown(game, player)};

    const std::size_t battlesBefore = player.battles.size();
    // The screen is still building for a few looks after it has come in.
    constexpr int kQuietLooks = 5;
    int quietLooks = 0;
    player.PlayUntil([&] {
        const bool isBack = player.battles.size() > battlesBefore && Screen() == Screens::ChaosChallenge &&
                            Player::TopPopup().isEmpty() && !Get<IScreenFlowController>()->IsInTransition();
        return (quietLooks = isBack ? quietLooks + 1 : 0) > kQuietLooks;
    });
    AwaitChallenges(game);
    run.won = Cell(game).Action() == ChallengeCellAction::Claim;
    return run;
}

// The chest track of the campaign screen, set up and still.
ChapterChestGraphics& Chest(Harness& game, const QString& place) {
    return *game.Find<ChapterChestGraphics>("chapterChest" + place);
}

QString Shown(Harness& game, const QString& place) {
    const ChapterChestGraphics& chest = Chest(game, place);
    return chest.ChestData().Id + ':' + EnumName(chest.CurrentState());
}

void AwaitChestTrack(Harness& game) {
    game.RunUntil(
        [&] {
            const auto tracks = game.FindAll<ChapterChestTrackGraphics>();
            return !tracks.empty() && !tracks.front()->IsUpdating() && !Chest(game, "Left").ChestData().Id.isEmpty();
        },
        "the chest track");
    game.Advance(0.2);
}

// The first rune of the lane on the track screen, opened by the menu bar's tab.
TrackUpgradeCellGraphics& OpenFirstRune(Harness& game) {
    game.Tap("trackTab");
    game.RunUntil(
        [&] {
            return !game.FindAll<ProgressionTrackGraphics>().empty() && !Get<IScreenFlowController>()->IsInTransition();
        },
        "the track screen");
    game.Advance(0.5);
    return *game.FindAll<ProgressionTrackGraphics>().front()->Sections().front()->Cells().front();
}

// The same as the first battle of a campaign run in the save's world begins.
int AttackInCampaignBattle(Harness& game, Player& player) {
    player.StartRun(kWorld);
    EXPECT_EQ(Get<IProgressionManager>()->GetCurrentCombatMode(), CombatModeType::Standard);
    return AttackShown(game, player);
}

class SideModesPlay : public RestartTest {
protected:
    // Each launch is a process of its own, so what one saw reaches the next through a file.
    void Note(const QString& key, double value) {
        QSettings(folder.filePath("seen.ini"), QSettings::IniFormat).setValue(key, value);
    }
    double Noted(const QString& key) {
        return QSettings(folder.filePath("seen.ini"), QSettings::IniFormat).value(key).toDouble();
    }
};

// A swordsman at world 3 meets the challenges by their announcement and wins and claims the first one; buys the first
// rune, which his attack in battle shows; and opens the first chapter chest. A restart keeps all of it, and pays for
// none of it again.
TEST_F(SideModesPlay, AChallengeARuneAndAChestHoldAcrossARestart) {
    Launch([&](GameHarness& game) {
        PrepareSave(game);
        Player player(game, Policy::Named("greedy", 7));

        // The campaign screen announces the challenges, and nothing else.
        game.Tap("playButton");
        game.RunUntil([&] { return game.CanTap("FeatureUnlockPopup/continueButton"); }, "the announcement");
        EXPECT_EQ(game.Find<FeatureUnlockPopupGraphics>("FeatureUnlockPopup")->featureNameText->Text(),
                  Localize("feature_unlock.chaos_bounty"));
        game.Tap("FeatureUnlockPopup/continueButton");
        AwaitCampaign(game);
        game.Advance(3);
        EXPECT_FALSE(game.Find("FeatureUnlockPopup")) << "Another announcement";
        EXPECT_FALSE(game.Await(Get<IFeatureUnlockService>()->WillFeatureShowUnlock(FeatureUnlockName::ChaosBounty)));

        // The first visit explains the mode; the first pack is open, its first challenge unlocking.
        game.Tap("challengeTab");
        game.RunUntil([&] { return game.Find("TutorialBase"); }, "the explanation");
        while (game.Find("TutorialBase")) {
            game.Tap("nextButton");
            game.Advance(1);
        }
        AwaitChallenges(game);
        EXPECT_FALSE(game.Find<PackGraphics>("challengePack1")->IsLocked());
        EXPECT_EQ(Cell(game).Action(), ChallengeCellAction::Play);
        EXPECT_EQ(Cell(game).lockedDisclaimerAnimator->CurrentState(), ChallengeGraphics::UnlockingAnimation);

        // The challenge's battles show the hero's attack as the campaign's do.
        std::vector<ChallengeRun> runs;
        while ((runs.empty() || !runs.back().won) && static_cast<int>(runs.size()) < kChallengeTries)
            runs.push_back(PlayChallengeFromItsCell(game, player));
        ASSERT_TRUE(runs.back().won) << "The challenge was lost " << runs.size() << " times";
        const int attackBefore = runs.front().attack;
        ASSERT_EQ(Status(game), ChallengeStatus::Completed);
        EXPECT_EQ(Cell(game).stateText->Text(), Localize("bounty_claim_text"));

        // A double tap on the claim pays once.
        const std::map<Credits, double> paid = CurrenciesPaidBy(kChallenge);
        ASSERT_FALSE(paid.empty()) << "The challenge pays no currency to count";
        std::map<Credits, double> before;
        for (const auto& [credit, amount] : paid) before[credit] = Credit(credit);
        DoubleTap(game, QString("challenge") + kChallenge);
        game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the challenge's rewards");
        game.Tap("collectRewards");
        game.RunUntil([&] { return !Cell(game).IsClaiming(); }, "the claim");
        game.Advance(1);
        for (const auto& [credit, amount] : paid)
            EXPECT_EQ(Credit(credit), before[credit] + amount) << EnumName(credit).toStdString();
        EXPECT_EQ(Status(game), ChallengeStatus::Claimed);
        EXPECT_EQ(Cell(game).stateText->Text(), Localize("bounty_claimed_text"));
        EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
        BackToCampaign(game);

        // The ready chest opens with its animation, pays in its popup, and the next one is ready in its place.
        AwaitChestTrack(game);
        ASSERT_EQ(Shown(game, "Left"), "swordsman-1:Claimable");
        EXPECT_EQ(Shown(game, "Middle"), "swordsman-2:Locked");
        const double beforeChest = Credit(Credits::SoftCurrency);
        game.Tap("chapterChestLeft");
        game.RunUntil(
            [&] {
                return Chest(game, "Left").chestAnimator->CurrentState() == ChapterChestGraphics::openChestAnimationKey;
            },
            "the chest's opening");
        game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the chest's rewards");
        game.Tap("collectRewards");
        game.RunUntil([&] { return Shown(game, "Middle") == "swordsman-2:Claimable"; }, "the next chest");
        AwaitChestTrack(game);
        EXPECT_EQ(Shown(game, "Left"), "swordsman-1:Claimed");
        EXPECT_EQ(Credit(Credits::SoftCurrency), beforeChest + kFirstChestCoins);

        // The first rune, bought in its tooltip, raises the attack that a battle shows by its increment.
        TrackUpgradeCellGraphics& rune = OpenFirstRune(game);
        ASSERT_EQ(rune.State(), TrackUpgradeState::Available);
        const int increment = rune.UpgradeConfig()->UpgradeIncreasedAmount();
        const double beforeRune = Credit(Credits::SoftCurrency);
        game.Tap(rune.button);
        game.Tap(rune.upgradeTooltip->buyButton);
        game.RunUntil([&] { return rune.State() == TrackUpgradeState::Claimed && !rune.IsClaiming(); }, "the rune");
        EXPECT_EQ(Credit(Credits::SoftCurrency), beforeRune - rune.UpgradeConfig()->Price());
        BackToCampaign(game);
        const int attack = AttackInCampaignBattle(game, player);
        EXPECT_GT(increment, 0);
        EXPECT_EQ(attack, attackBefore + increment);

        Note("coins", Credit(Credits::SoftCurrency));
        Note("gems", Credit(Credits::HardCurrency));
        Note("keys", Credit(Credits::CommonChestKey));
        Note("attack", attack);
    });

    Launch([&](GameHarness& game) {
        Harness::InstallDownloads();
        game.OpenMainMenu();
        Player player(game, Policy::Named("greedy", 8));
        EXPECT_EQ(Credit(Credits::SoftCurrency), Noted("coins"));
        // The run that was under way is given up, which pays nothing.
        game.Tap("abandonButton");
        game.Tap("question/confirmationButton");
        game.RunUntil([&] { return game.CanTap("playButton"); }, "the main menu");
        game.Tap("playButton");
        AwaitCampaign(game);
        game.Advance(3);
        EXPECT_FALSE(game.Find("FeatureUnlockPopup")) << "The announcement again";

        AwaitChestTrack(game);
        EXPECT_EQ(Shown(game, "Left"), "swordsman-1:Claimed");
        EXPECT_EQ(Shown(game, "Middle"), "swordsman-2:Claimable");

        game.Tap("challengeTab");
        AwaitChallenges(game);
        EXPECT_FALSE(game.Find("TutorialBase")) << "The explanation again";
        EXPECT_EQ(Status(game), ChallengeStatus::Claimed);
        EXPECT_EQ(Cell(game).stateText->Text(), Localize("bounty_claimed_text"));
        EXPECT_EQ(Cell(game).Action(), ChallengeCellAction::Play);
        BackToCampaign(game);

        TrackUpgradeCellGraphics& rune = OpenFirstRune(game);
        EXPECT_EQ(rune.State(), TrackUpgradeState::Claimed);
        BackToCampaign(game);
        EXPECT_EQ(Credit(Credits::SoftCurrency), Noted("coins")) << "Something was paid again";
        EXPECT_EQ(Credit(Credits::HardCurrency), Noted("gems")) << "Something was paid again";
        EXPECT_EQ(Credit(Credits::CommonChestKey), Noted("keys")) << "Something was paid again";
        EXPECT_EQ(AttackInCampaignBattle(game, player), Noted("attack"));
    });
}

}  // namespace
}  // namespace vellmoor
