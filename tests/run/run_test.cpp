/*
 * Plays runs through the progression manager and checks what the game then offers, saves, counts
 * and unlocks. Tests that need fixed content go through BootWithWorlds, which puts small JSON
 * layouts in place before booting, so that the expected numbers can be read off them. StartRun and
 * LeaveStage then move the run forward in the order that the manager needs, and DeckNames and Best
 * read the outcome back. Saved-run tests launch the game several times in one test. Nothing passes
 * from one launch to the next except what was saved, so whatever the later launch sees must have
 * been persisted.
 */
#include "cards/card_tools.h"
#include "cards/deck.h"
#include "combat/engine/i_combat_mode_service.h"
#include "combat/engine/stats_calculator_service.h"
#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/gacha/gacha_box.h"
#include "heroes/character_config.h"
#include "heroes/i_hero_content_service.h"
#include "heroes/i_player_info_service.h"
#include "inventory/i_inventory_service.h"
#include "modes/progression_track/ui/unlock_rule_displayer.h"
#include "platform/services/outside_services.h"
#include "run/encounter_stage_config.h"
#include "run/encounter_tier_config.h"
#include "run/i_emblem_charges_source.h"
#include "run/i_encounter_tries_service.h"
#include "run/i_progression_manager.h"
#include "run/progression_config.h"
#include "support/game_test.h"
#include "support/provide_assets.h"
#include "support/remote_values.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kStandard = CombatModeType::Standard;
constexpr auto kChallenge = CombatModeType::ChaosChallenge;

// Three campaign worlds and one challenge on two layouts: "long" is fight, event, fight, boss.
void BootWithWorlds(GameHarness& game) {
    // The assets have to be in place before Boot at the end of this function. World numbers count
    // from 1 and follow the order of this list: world 1 is "long", world 2 "short", world 3 "gap".
    // The challenge has a single world that shares the "long" layout with the campaign. The 99 is
    // the win rate expected where no stage supplies one.
    ProvideAssets("progression/modes", R"({
        "GameProgression": {"type": "ProgressionConfig", "worlds": [{"Id": "long"}, {"Id": "short"}, {"Id": "gap"}],
                            "playersWinRateConfig": {"type": "PlayersWinRateConfig", "MinPercentage": 99}},
        "ChaosChallengeProgression": {"type": "ProgressionConfig", "worlds": [{"Id": "long"}]}})");
    Archives::Provide("progression-config-library", {{"ProgressionConfigsLibrary.json", R"(
        {"type": "ProgressionConfigsLibrary", "library": ["long", "short", "gap"]})"}});
    // The win rates differ within each layout, so a looked-up rate tells which stage it came from.
    // The event stage of "long" and the whole of "gap" have none.
    ProvideAssets("progression/layouts", R"({
        "long": {"type": "WorldProgressionConfig", "bundlePath": "stages", "Stages": [
            {"Fight": "first", "WinRate": 90}, {"Event": "rest"}, {"Fight": "fork", "WinRate": 70},
            {"Fight": "last", "WinRate": 50}]},
        "short": {"type": "WorldProgressionConfig", "bundlePath": "stages", "Stages": [
            {"Fight": "first", "WinRate": 40}, {"Fight": "last", "WinRate": 30}]},
        "gap": {"type": "WorldProgressionConfig", "bundlePath": "stages", "Stages": [
            {"Fight": "first"}, {"Fight": "thin"}, {"Fight": "fork"}]}})");
    // A variation index is a position in encounterPool, counted from 0: in "fork", 1 is "b" and 4
    // is "e". "fork" offers two of its five entries, while "thin" asks for two and has one, which
    // makes it a stage that cannot be filled.
    ProvideAssets("stages", R"({
        "a": {"type": "EncounterConfig", "MyBGM": "BGMWorld2Song1"}, "b": {"type": "EncounterConfig"},
        "c": {"type": "EncounterConfig"}, "d": {"type": "EncounterConfig"}, "e": {"type": "EncounterConfig"},
        "boss": {"type": "EncounterConfig", "Fight": "BossFight"}, "camp": {"type": "EventConfig", "Type": "Camp"},
        "first": {"type": "EncounterStageConfig", "encounterPool": ["@a"]},
        "rest": {"type": "EncounterStageConfig", "encounterPool": ["@camp"]},
        "fork": {"type": "EncounterStageConfig", "availableEncounterSlots": 2,
                 "encounterPool": ["@a", "@b", "@c", "@d", "@e"]},
        "thin": {"type": "EncounterStageConfig", "availableEncounterSlots": 2, "encounterPool": ["@a"]},
        "last": {"type": "EncounterStageConfig", "encounterPool": ["@boss"]}})");
    game.Boot();
}

Ref<IProgressionManager> Progression() {
    return Get<IProgressionManager>();
}

// Takes the world counted from 1, while GetProgression takes an index from 0, hence world - 1. The
// mode given to SetWorld becomes the current one, and the calls after it act on that mode's run.
// Each call here also adds one to the started runs of that mode.
void StartRun(Harness& game, int world, CombatModeType mode = kStandard) {
    const auto run = Progression();
    run->SetWorld(world, run->GetProgressionConfig(mode)->GetProgression(world - 1), mode);
    game.Await(run->StartProgression());
    run->UpdateIsRunTrulyActive(true);
    run->IncrementStartedRunsAmount();
    game.Await(run->IncrementCharacterRuns());
    run->UpdateIsRunActive(true);
}

// Clears the chosen variation and the offered ones before moving on, since both belong to the
// stage being left; kept, they would be taken for choices of the next one. Returns the options
// drawn for the stage that is entered.
std::vector<EncounterOption> LeaveStage(Harness& game) {
    game.Await(Progression()->ResetCurrentEncounterVariationIndex());
    ResetLastlyOfferedVariationOptions(*Progression());
    game.Await(Progression()->IncrementCurrentStage());
    return game.Await(Progression()->DrawEncounterOptions());
}

RunHighscore Best(Harness& game) {
    return game.Await(Progression()->GetCharacterRunHighscore(Character::Swordsman));
}

// Goes through the manager's deck loading and not through the saved text, so it gives the names of
// cards that were really loaded, and it throws when loading fails.
QStringList DeckNames(Harness& game) {
    QStringList names;
    for (const auto& card : game.Await(Progression()->GetCurrentPlayerDeck())) names << card->AssetName();
    return names;
}

// Stands in for the combat that would otherwise hold the emblems. The first entry has 2 charges,
// the number looked for after the restart.
struct TwoEmblems : IEmblemChargesSource {
    std::vector<EmblemInCombatDao> GetEmblemCharges() const override { return {{5, 2}, {7, 0}}; }
};

using RunState = GameTest;
using SavedRun = RestartTest;

TEST_F(SavedRun, IsStartedAdvancedAndResumed) {
    Launch([](GameHarness& game) {
        BootWithWorlds(game);
        GameServices::RegisterService<IEmblemChargesSource>(std::make_shared<TwoEmblems>());
        StartRun(game, 1);
        EXPECT_TRUE(Progression()->IsFirstCombat());
        // The event stage is not a battle: the battle index stays 0, and the last music is still
        // that of encounter "a" from the fight before. Asking for an encounter config throws here,
        // because the stage holds an event.
        EXPECT_EQ(LeaveStage(game).at(0).type, AdventureNodeType::Event);
        EXPECT_EQ(Progression()->GetBattleIndex(), 0);
        EXPECT_EQ(game.Await(Progression()->GetLastTierBgm()), BGMSoundName::BGMWorld2Song1);
        EXPECT_THROW(game.Await(Progression()->GetCurrentOrDefaultEncounterConfig()), Error);
        EXPECT_EQ(LeaveStage(game).size(), 2u);
        // Replaces the random draw with a known one, so that the next launch can tell restored
        // options from newly drawn ones. The order 4, 1 is deliberately not ascending: it has to
        // come back as "e", then "b".
        Progression()->SetLastlyOfferedVariationOptions({4, 1});

        const CardConfigs neutral = game.Await(BundleResources::LoadAllAssetsAsync<CardConfig>("cards/config/neutral"));
        const auto own = game.Await(Get<ICombatModeService>()->GetCurrentStartingDeck()).at(0);
        Deck deck(CardTools::GetCardsFromConfigs({own, neutral.at(0), own}));
        // Upgrading one of two equal cards shows whether the saved deck keeps the upgrade with a
        // single copy.
        deck.UpgradeCard(deck.Cards[0]);
        Progression()->UpdateCurrentPlayerDeck(deck);
        Progression()->UpdateCurrentPlayerHp(37);
        // Writes the changed deck and hit points into the saved row, from which the next launch
        // reads them.
        Progression()->UpdateCurrentModeProgressionDaoFromCache();

        // A challenge in between touches neither the campaign's run nor the hero's record.
        const QStringList campaignDeck = DeckNames(game);
        game.Await(Progression()->ResetProgressionPersistence(kChallenge));
        StartRun(game, 1, kChallenge);
        EXPECT_THAT(game.Await(Progression()->GetAllInCombatEmblemPersistedData()), IsEmpty());
        EXPECT_THAT(DeckNames(game), IsEmpty());
        // Three steps take the challenge to the fourth stage, one further than the campaign, which
        // stands at its third. The record of 3 expected after the restart therefore shows that the
        // challenge did not raise it.
        for (int stage = 0; stage < 3; ++stage) LeaveStage(game);
        // The current mode decides which run DeckNames reads, so the campaign has to be made
        // current again before its deck can be compared.
        Progression()->SetCombatMode(kStandard);
        EXPECT_EQ(DeckNames(game), campaignDeck);
    });
    Launch([](GameHarness& game) {
        BootWithWorlds(game);
        const auto run = Progression();
        // The run was left with two encounters on offer and neither chosen, so after the restart
        // the choice is still open.
        EXPECT_TRUE(run->HasStandardRunActive() && run->HasPendingNavigationDecision());
        EXPECT_EQ(run->GetCurrentRunProgressionId(), "long");
        EXPECT_EQ(run->GetCurrentPlayerHp(), 37);
        EXPECT_EQ(run->GetCurrentRunProgression().AnalyticsBattleId(), "02");
        EXPECT_EQ(Best(game).ReachedStage, 3);
        EXPECT_EQ(game.Await(run->GetAllInCombatEmblemPersistedData()).at(0).Charges, 2);

        const auto options = game.Await(run->DrawEncounterOptions());
        ASSERT_EQ(options.size(), 2u);
        EXPECT_EQ(options[0].config->AssetName() + options[1].config->AssetName(), "eb");
        // The variation index, not the position among the options, is what selects an encounter:
        // options[1] is "b", whose index is 1.
        game.Await(run->SetCurrentEncounterVariationIndex(options[1].variationIndex));
        EXPECT_EQ(game.Await(run->GetCurrentEncounterConfig()), options[1].config);

        const QString own = game.Await(Get<ICombatModeService>()->GetCurrentStartingDeck()).at(0)->AssetName();
        // The deck comes back as the plain card, the upgraded one marked with a plus, and then the
        // neutral card, although the upgrade was applied to Cards[0].
        EXPECT_THAT(DeckNames(game), ElementsAre(own, own + '+', testing::_));
        // Time has to pass before the property is sent. Its value of 2 counts the campaign run and
        // the challenge run together, whereas StartedRuns in the campaign's row, checked in the
        // next launch, is 1.
        game.Advance(1);
        EXPECT_EQ(SentUserProperty("cumulative_runs"), "2");
        game.Await(run->ResetCurrentProgressionPersistence());
    });
    Launch([](GameHarness& game) {
        BootWithWorlds(game);
        const ProgressionDao& row = Progression()->GetRunProgression(kStandard);
        EXPECT_FALSE(row.IsRunActive);
        // A reset puts the battle index at 0 and the hit points at -1, but leaves the number of
        // started runs alone.
        EXPECT_EQ(std::tuple(row.CurrentBattleIndex, row.CurrentPlayerHP, row.StartedRuns), std::tuple(0, -1, 1));
        // The joined text is empty just when all three fields are.
        EXPECT_EQ(row.CurrentDeck + row.CurrentRunProgressionId + row.CurrentBattleDrawnVariations, "");
    });
}

TEST_F(SavedRun, SurvivesADamagedRow) {
    Launch([](GameHarness& game) {
        BootWithWorlds(game);
        ProgressionDao& row = Progression()->GetRunProgression(kStandard);
        // Worlds count from 1, so 0 is out of range. Battle index 2 puts the run at "fork", where
        // the saved options "1;x;9" hold one usable index, one that is no number and one past the
        // five entries. The deck names a card that does not exist next to one that does.
        row.CurrentRunWorld = 0;
        row.CurrentBattleIndex = 2;
        row.CurrentBattleDrawnVariations = "1;x;9";
        row.CurrentDeck =
            "retired;" + game.Await(Get<ICombatModeService>()->GetCurrentStartingDeck()).at(0)->AssetName();
        Progression()->UpdateCurrentModeProgressionDaoFromCache();
    });
    Launch([](GameHarness& game) {
        // Both messages are announced before the boot, because the row is corrected while the game
        // loads and reads it.
        game.ExpectError("Correcting it to world 1");
        game.ExpectError(R"(Couldn't find 1 cards \(retired ;\))");
        BootWithWorlds(game);
        EXPECT_EQ(GetCurrentRunWorld(*Progression()), 1);
        EXPECT_EQ(DeckNames(game).size(), 1);
        // Despite the two useless indices the stage offers its full two options, and the stored
        // list of offered options has two entries again as well.
        EXPECT_EQ(game.Await(Progression()->DrawEncounterOptions()).size(), 2u);
        EXPECT_EQ(Progression()->GetLastlyOfferedVariationOptions().size(), 2u);
    });
}

TEST_F(RunState, TheWitchAndHerDeckWaitForHerDownload) {
    Boot();
    const auto info = Get<IPlayerInfoService>();
    // The choice of the Witch is accepted at once, but until her download is installed the
    // selected config is still the Swordsman's. Her avatar, portrait and body visual exist before
    // that.
    Await(Progression()->SetSelectedCharacter(Character::Witch));
    EXPECT_EQ(Await(info->GetSelectedCharacterConfig())->CharacterClass, Character::Swordsman);
    EXPECT_TRUE(Archives::Exists(Await(info->GetAnimatedAvatar(Character::Witch))));
    const auto witch = Get<IHeroContentService>()->GetCharacterContent(Character::Witch);
    EXPECT_TRUE(Archives::Exists(witch->Portrait) && Archives::Exists(witch->BodyVisualTemplate));

    // A deck that could not be loaded is not kept half built.
    Progression()->GetRunProgression(kStandard).CurrentDeck = "dead_weight;spark";
    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Failure);
    ExpectError("FileStore|witch");
    EXPECT_THROW(DeckNames(*this), Error);

    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Working);
    InstallDownloads();
    EXPECT_THAT(DeckNames(*this), ElementsAre("spark", "dead_weight"));
    EXPECT_EQ(Await(info->GetSelectedCharacterConfig())->CharacterClass, Character::Witch);
    EXPECT_TRUE(Archives::Exists(Await(info->GetTransformedAnimatedAvatar(Character::Witch))));
    // The possible rewards are read after the world progression has been loaded. Each entry must
    // also lead to a config with the entry's own id.
    Await(Progression()->LoadWorldProgression());
    for (const CardEntry& entry : Progression()->GetCurrentPossibleRewards()) {
        EXPECT_NE(entry.CardOwner, CardOwner::Warrior);
        EXPECT_EQ(Await(entry.LoadConfig())->CardId, entry.Id);
    }
}

TEST_F(RunState, WinningTheHighestWorldUnlocksTheNextAndTheWitchWithTheThird) {
    BootWithWorlds(*this);
    // Runs the end-of-run procedures straight after the start, without playing the stages, then
    // lets half a second pass for what follows them.
    const auto win = [&](int world) {
        StartRun(*this, world);
        Await(Get<ICombatModeService>()->ExecuteAfterRunProcedures());
        Advance(0.5);
    };
    win(1);
    // Beating world 1 moves the record to the first stage of world 2.
    EXPECT_EQ(Best(*this), (RunHighscore{2, 1, -1, -1}));
    EXPECT_TRUE(Await(Progression()->HasWorldToUnlock()));
    EXPECT_TRUE(Await(Progression()->IsTrainingCardEventUnlocked()));
    EXPECT_FALSE(Progression()->GetRunProgression(kStandard).IsRunTrulyActive);
    EXPECT_EQ(LastSent("world_unlocked")["runs_to_beat"].toString(), "001");
    // Beating world 1 again opens nothing, so the count of events stays at 1.
    win(1);
    EXPECT_EQ(SentEvents("world_unlocked").size(), 1);
    EXPECT_THAT(Await(Progression()->GetUnlockedCharacters()), ElementsAre(Character::Swordsman));

    // World 3 is now reached. The Witch's visual is ready to unlock, while the check for the
    // character herself still says no.
    win(2);
    EXPECT_TRUE(Await(Progression()->HasCharacterVisualToUnlock(Character::Witch)));
    EXPECT_FALSE(Await(Get<IPlayerInfoService>()->CheckIfHasCharacterToUnlock(Character::Witch)));
    EXPECT_EQ(SentEvents("second_world_beaten").size(), 1);

    // Past the last world there is nothing to open, and nothing to trip over.
    win(3);
    // The rule holds the hero's progress: after the third and last world it stands at 4, one past
    // the end.
    EXPECT_EQ(Await(Progression()->GetUnlockRuleByCharacter(Character::Swordsman)).WorldIndex, 4);
    EXPECT_EQ(SentEvents("second_world_beaten").size(), 1);
}

TEST_F(RunState, OverlappingChangesToAHeroAreAllKept) {
    BootWithWorlds(*this);
    const auto run = Progression();
    // These three calls are not awaited, so they overlap with the record update below. All of them
    // concern the Witch's data; if each wrote back its own earlier copy, a later one would wipe
    // out the flags set before it.
    run->UnlockCharacter(Character::Witch);
    run->IsCharacterUnlocked(Character::Witch);
    run->UnlockVisualCharacter(Character::Witch);
    Await(run->UpdateRunHighscore(Character::Witch, {2, 2, 4}));
    const auto witch = Await(run->GetCharacterRunProgression(Character::Witch));
    EXPECT_TRUE(witch.IsUnlocked && witch.IsVisualUnlocked);
    EXPECT_EQ(Await(run->GetGlobalRunHighscore()), (RunHighscore{2, 2, 4}));
    EXPECT_FALSE(Await(run->IsCharacterUnlocked(Character::ComingSoon)));

    // With the record at world 2, battle 4, any rule of world 1 is open, even battle 99. Within
    // world 2 the battle must lie before the reached one: 3 is open, 4 is not. A battle of -1 asks
    // for the world alone, so {2, -1} is open and {3, -1} is not.
    const std::pair<UnlockRule, bool> rules[] = {
        {{1, 99}, true}, {{2, -1}, true}, {{2, 3}, true}, {{2, 4}, false}, {{3, -1}, false}};
    for (const auto& [rule, isOpen] : rules) {
        EXPECT_EQ(Await(run->IsUnlockRuleFulfilled(rule, Character::Witch)), isOpen) << rule.BattleIndex;
    }
}

TEST_F(RunState, WinRatesLookBackAfterADefeatAndThinStagesAreSkipped) {
    BootWithWorlds(*this);
    struct Case {
        int world, stage;
        bool isVictory, isAtBoss;
        float rate;
    };
    // A victory takes the rate of the stage itself, 70 at stage 2. A defeat takes the fight before
    // it: 90, since the event in between has no rate. At the first stage of world 2 that is the
    // last fight of world 1, 50, and at the first stage of world 1 it is the configured 99. With
    // isAtBoss the last stage counts instead of the current one: 50 on victory in world 1, and 40
    // on defeat in world 2, from the fight before the boss.
    for (const Case& c : {Case{1, 0, false, false, 99}, Case{1, 2, true, false, 70}, Case{1, 2, false, false, 90},
                          Case{1, 0, true, true, 50}, Case{2, 0, false, false, 50}, Case{2, 0, false, true, 40}}) {
        StartRun(*this, c.world);
        SetCurrentStage(*Progression(), c.stage);
        EXPECT_EQ(Await(Progression()->GetCurrentEncounterPlayersWinRate(c.isVictory, c.isAtBoss)), c.rate);
    }

    StartRun(*this, 3);
    ExpectError("not enough entries");
    // From "first" the run passes over "thin", logs the error and lands on "fork", the last stage
    // of "gap". One more step wraps the stage index to 0.
    EXPECT_EQ(LeaveStage(*this).size(), 2u);
    EXPECT_TRUE(Progression()->IsAtLastEncounter());
    Await(Progression()->IncrementCurrentStage());
    EXPECT_EQ(Progression()->GetCurrentStageIndex(), 0);
}

TEST_F(RunState, TheRemoteLayoutReplacesTheWorldsOfEveryMode) {
    // Set before the boot, which applies it. World 1 gets "short". World 2 names a layout that the
    // library lacks, world 3 gives an empty id and world 9 does not exist, so these leave the
    // configured worlds as they are.
    SetRemoteValue("MainCampaignProgression", R"({"MainCampaignProgressionRemoteData": [
        {"World": 1, "ProgressionId": "short"}, {"World": 2, "ProgressionId": "retired"},
        {"World": 3, "ProgressionId": ""}, {"World": 9, "ProgressionId": "x"}]})");
    ExpectError(R"(remote layout "retired" of world 2 is not in the library)");
    BootWithWorlds(*this);
    EXPECT_EQ(Progression()->GetProgressionConfig(kStandard)->GetWorldId(1), "short");
    const auto campaign = Progression()->GetProgressionConfig(kStandard);
    // GetWorldId gives the layout in force, GetSerializedWorldId the one from the config file.
    // These indices count from 0, unlike the remote "World" numbers.
    EXPECT_EQ(campaign->GetWorldId(0), "short");
    EXPECT_EQ(campaign->GetSerializedWorldId(0), "long");
    // An index past the end gives the last world, here "gap".
    EXPECT_EQ(campaign->GetProgression(7)->Id, "gap");
    const auto challenge = Progression()->GetProgressionConfig(kChallenge);
    EXPECT_EQ(challenge->GetWorldId(0), "short");
    EXPECT_EQ(challenge->GetSerializedWorldId(0), "long");
}

TEST_F(RunState, TriesAreCountedUntilAndAfterTheFirstWin) {
    BootWithWorlds(*this);
    StartRun(*this, 1);
    const auto tries = Get<IEncounterTriesService>();
    EncounterSpecification other = tries->GetCurrentEncounterSpecification();
    // Makes another variation of the same battle. Its single try counts for the battle but not for
    // the current encounter.
    ++other.BattleVariationIndex;
    tries->IncrementTries(other);
    tries->IgnoreFirstEncounterIncrement();
    // The first of the three is ignored, so the encounter has 2 tries when it is first marked as
    // beaten. The increment after that makes 3, and marking it again does not change the 2 tries
    // to beat. The battle total of 4 adds the one try of the other variation.
    for (int begin = 0; begin < 3; ++begin) tries->IncrementTriesForCurrentBattle();
    tries->TryToMarkCurrentEncounterAsBeaten();
    tries->IncrementTriesForCurrentBattle();
    Await(tries->TryToMarkCurrentEncounterAsBeaten());

    EXPECT_EQ(Await(tries->GetEncounterTriesToBeat(tries->GetCurrentEncounterSpecification())), 2);
    EXPECT_EQ(Await(GetEncounterTriesForCurrentBattle(*tries)), 3);
    EXPECT_EQ(Await(GetBattleTriesForCurrentBattle(*tries)), 4);
    EXPECT_FALSE(Await(tries->IsEncounterBeaten(other)));
}

TEST_F(RunState, ChestChancesAreCumulativeAndAWonChestGrantsItsItem) {
    Boot();
    const auto box = std::make_shared<GachaBoxConfig>();
    EncounterTierConfig tier;
    // The numbers are thresholds for one roll, tested from the rarest chest down, whatever the
    // order of this list. Up to 40 gives Rare; the 30 of Uncommon lies within that and never comes
    // up; up to 80 gives Common, which leaves 40 in 100 for it. The remaining fifth of the draws
    // gives no chest.
    tier.PossibleGachaChests = {
        {80, GachaBoxRarity::Common, box}, {40, GachaBoxRarity::Rare, box}, {30, GachaBoxRarity::Uncommon, box}};
    std::map<std::optional<GachaBoxRarity>, int> drawn;
    for (int draw = 0; draw < 1000; ++draw) {
        const auto chest = tier.GetTierGachaChest();
        ++drawn[chest ? std::optional(chest->GachaBoxRarity) : std::nullopt];
    }
    // In 1000 draws at 40 in 100 the standard deviation is about 15, so a margin of 50 is more
    // than three times that and a chance failure is rare.
    EXPECT_NEAR(drawn[GachaBoxRarity::Rare], 400, 50);
    EXPECT_NEAR(drawn[GachaBoxRarity::Common], 400, 50);
    EXPECT_EQ(drawn[GachaBoxRarity::Uncommon], 0);

    const auto chest = Archives::Load<GachaBoxConfig>("gacha/chests/World1UncommonChest");
    const Ref<const EquipmentEntry> item =
        Await(tier.GetTierGachaReward(TierGachaChest{.GachaBoxConfig = chest})).first;
    // Without a chest there is no item, and the inventory below still holds just the one granted
    // before.
    EXPECT_EQ(Await(tier.GetTierGachaReward(std::nullopt)).first, nullptr);
    const EquipmentList owned = Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None));
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->Entry, item);
}

TEST_F(RunState, HeroStatsAreBalancedInSinglePrecision) {
    Archives::Provide("balance-config", {{"BalanceConfig.json", R"(
        {"type": "BalanceConfig", "playerHPModifier": 2, "enemyHPModifier": 1.1, "enemyAttackModifier": 0.5})"}});
    Boot();
    const auto info = Get<IPlayerInfoService>();
    EXPECT_EQ(Await(info->GetPlayerStat(AttributeType::Health)), 2 * Await(info->GetSelectedCharacterConfig())->BaseHP);
    // In single precision 10 * 1.1 rounds to exactly 11. Widened to double, the float 1.1 would
    // give about 11.0000002, which rounding up would turn into 12. For the attack, 7 * 0.5 is 3.5
    // and comes out as 4.
    EXPECT_EQ(Get<IStatsCalculatorService>()->GetEnemyHP(10), 11);
    EXPECT_EQ(Get<IStatsCalculatorService>()->GetEnemyAttack(7), 4);
    Advance(1);
    EXPECT_EQ(SentUserProperty("character_hp_stats").toInt(), Await(info->GetPlayerStat(AttributeType::Health)));
}

TEST_F(RunState, AnUnlockRuleIsShownAndCompared) {
    Boot();
    const auto tag = LoadQml<UnlockRuleDisplayer>("UnlockRuleTag {}");
    const Label* label = tag->findChild<Label*>();
    // Taken before any tint, so that the comparison below shows the first colour restored and not
    // the gray.
    const QColor original = label->Color();
    tag->Setup({2, 5});
    tag->SetRenderersTint(Qt::gray);
    tag->SetOriginalRenderersTint();
    EXPECT_EQ(label->Text(), "2-5");
    EXPECT_EQ(label->Color(), original);
    // World and battle as they stand, the first battle and "any battle" too.
    tag->Setup({2, 0});
    EXPECT_EQ(label->Text(), "2-0");
    tag->Setup({2, -1});
    // The first dash separates world and battle, the second is the sign of -1.
    EXPECT_EQ(label->Text(), "2--1");

    // The object is the progress reached and the argument is the rule: standing at 3-0 opens a
    // rule of 2-9, standing at 2-4 does not open one of 2-5.
    EXPECT_TRUE((UnlockRule{3, 0}.IsFulfilledBy({2, 9})));
    EXPECT_FALSE((UnlockRule{2, 4}.IsFulfilledBy({2, 5})));
    // The comparison is not symmetric. A battle of -1 in the argument matches any battle of that
    // world, but -1 in the object does not match battle 7.
    EXPECT_TRUE((UnlockRule{2, 7}.IsEqual({2, -1})));
    EXPECT_FALSE((UnlockRule{2, -1}.IsEqual({2, 7})));
}

}  // namespace
}  // namespace vellmoor
