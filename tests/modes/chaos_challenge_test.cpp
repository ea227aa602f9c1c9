#include "core/game_services.h"
#include "economy/i_credits.h"
#include "modes/chaos_challenge/chaos_challenge_service.h"
#include "platform/records/json.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "support/battle_test.h"
#include "support/counting_cloud.h"
#include "support/game_test.h"
#include "support/kill_test.h"
#include "support/provide_assets.h"
#include "support/remote_values.h"
#include "support/tutorials.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// Two packs of three. Every challenge is one boss fight against a foe with one hit point; the witch has layouts in the
// first pack only, so the second is coming soon for her. The first pack opens at world 2, the second at world 3.
// 1-3 carries a chest in its own list, which a claim cannot pay.
constexpr auto kChallenges = R"({
  "ChaosChallengeConfig": {"type": "ChaosChallengeConfig", "ChaosChallengeEntries": [
    {"Id": "1-1", "CharacterWorldConfig": [{"CharacterJob": "Swordsman", "ChallengeWorldConfig": "@duel"},
                                           {"CharacterJob": "Witch", "ChallengeWorldConfig": "@duel"}],
     "CharacterStarterDeck": [{"CharacterJob": "Swordsman", "StarterDeck": ["cards/config/swordsman/slash",
                               "cards/config/swordsman/slash", "cards/config/swordsman/slash+", "cards/config/swordsman/gone"]},
                              {"CharacterJob": "Witch", "StarterDeck": ["cards/config/swordsman/brace"]}]},
    {"Id": "1-2", "CharacterWorldConfig": [{"CharacterJob": "Swordsman", "ChallengeWorldConfig": "@duel"},
                                           {"CharacterJob": "Witch", "ChallengeWorldConfig": "@duel"}]},
    {"Id": "1-3", "CharacterWorldConfig": [{"CharacterJob": "Swordsman", "ChallengeWorldConfig": "@duel"},
                                           {"CharacterJob": "Witch", "ChallengeWorldConfig": "@duel"}],
     "CompletionRewards": [{"RewardIdEnum": "CommonChest", "Amount": 1}]},
    {"Id": "2-1", "CharacterWorldConfig": [{"CharacterJob": "Swordsman", "ChallengeWorldConfig": "@duel"},
                                           {"CharacterJob": "Witch"}]},
    {"Id": "2-2", "CharacterWorldConfig": [{"CharacterJob": "Swordsman", "ChallengeWorldConfig": "@duel"}]},
    {"Id": "2-3", "CharacterWorldConfig": [{"CharacterJob": "Swordsman", "ChallengeWorldConfig": "@duel"}]}],
   "PackConfigs": [
    {"type": "ChaosChallengePackConfig", "Id": "1", "WorldLocalizationKey": "world_1_name", "ChallengeIds": ["1-1", "1-2", "1-3"]},
    {"type": "ChaosChallengePackConfig", "Id": "2", "WorldLocalizationKey": "world_2_name", "ChallengeIds": ["2-1", "2-2", "2-3"]}]},
  "duel": {"type": "WorldProgressionConfig", "bundlePath": "test-challenge", "RewardPool": "core",
           "Stages": [{"Fight": "only", "WinRate": 50}]}
})";

constexpr auto kStages = R"({
  "only": {"type": "EncounterStageConfig", "encounterPool": ["@fight"]},
  "tier": {"type": "EncounterTierConfig", "TierBackground": "run/backgrounds/world-1/sunlit_glade"},
  "fight": {"type": "EncounterConfig", "Fight": "BossFight", "Tier": "@tier", "MyBGM": "BGMWorld1Song1", "Enemies": ["@weakling"]},
  "weakling": {"type": "EnemyConfig", "StartingHP": 1, "EnemyAnimator": "enemy/animated-body/world-1/dewlop",
               "sizeClass": "Small", "AttackSound": "SlimeAttack", "DeathSound": "SlimeDeath",
               "ActionsQueue": [{"Intention": {"type": "EnemyActionIntention", "MainImage": "ui/icons/clock"},
                                 "Behaviours": [{"type": "EmptyBehaviour"}]}]}
})";

// 1-1 pays 100 coins and 5 gems; 1-2 also lists a pair of no reward and one that names none.
constexpr auto kRemote = R"({
  "ChaosChallengeUnlockRule": {"WorldIndex": 2, "BattleIndex": -1},
  "ChallengeRemoteConfigs": [
    {"Id": "1-1", "UnlockRule": {"WorldIndex": 2, "BattleIndex": -1},
     "RewardAmounts": [{"RewardId": "SC", "Amount": 100}, {"RewardId": "HC", "Amount": 5}]},
    {"Id": "1-2", "UnlockRule": {"WorldIndex": 2, "BattleIndex": -1},
     "RewardAmounts": [{"RewardId": "None", "Amount": 3}, {"RewardId": "Gold", "Amount": 3}, {"RewardId": "SC", "Amount": 200}]},
    {"Id": "1-3", "UnlockRule": {"WorldIndex": 2, "BattleIndex": -1}, "RewardAmounts": [{"RewardId": "SC", "Amount": 300}]},
    {"Id": "2-1", "UnlockRule": {"WorldIndex": 3, "BattleIndex": -1}, "RewardAmounts": [{"RewardId": "SC", "Amount": 400}]},
    {"Id": "2-2", "UnlockRule": {"WorldIndex": 3, "BattleIndex": -1}, "RewardAmounts": [{"RewardId": "SC", "Amount": 500}]},
    {"Id": "2-3", "UnlockRule": {"WorldIndex": 3, "BattleIndex": -1}, "RewardAmounts": [{"RewardId": "SC", "Amount": 600}]}]
})";

void ProvideChallenges() {
    ProvideAssets("chaos-challenge", kChallenges);
    ProvideAssets("test-challenge", kStages);
    SetRemoteValue(ChaosChallengeRemoteConfig::kRemoteKey, kRemote);
}

Ref<IChaosChallengeService> Challenges() {
    return Get<IChaosChallengeService>();
}

Ref<IProgressionManager> Progression() {
    return Get<IProgressionManager>();
}

void Reach(Harness& game, Character hero, int world) {
    game.Await(Progression()->UpdateRunHighscore(hero, {.ReachedWorld = world, .ViewedWorld = world}));
}

void Select(Harness& game, Character hero) {
    if (hero == Character::Witch) game.Await(Progression()->UnlockCharacter(hero));
    game.Await(Progression()->SetSelectedCharacter(hero));
}

Ref<ChaosChallengePackConfig> Pack(int number) {
    return Challenges()->ChaosChallengeConfig().PackConfigs.at(number - 1);
}

ChallengeStatus Status(Harness& game, const QString& id) {
    return game.Await(Challenges()->GetCurrentCharacterChaosChallengeStatus(id));
}

// As the table holds them, not the service's cache.
QStringList StoredRows(Harness& game) {
    QStringList rows;
    const auto database = Get<IDatabaseService>()->GetDatabase();
    for (const ChaosChallengeDao& row : game.Await(ChaosChallengeDao::GetAllChallenges(database)))
        rows << row.Id + ':' + EnumName(row.CharacterStatus);
    rows.sort();
    return rows;
}

int Coins() {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency));
}

int Gems() {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::HardCurrency));
}

bool IsRewardsPopupOpen() {
    return Get<IScreenFlowController>()->IsPopupOpen(Screens::GenericRewardsPopup);
}

// Announcements of features that the record opened may show on top, and are read first.
void CollectRewards(Harness& game) {
    const auto flow = Get<IScreenFlowController>();
    const auto isUp = [&] {
        if (flow->IsPopupOpen(Screens::FeatureUnlockPopup) && game.CanTap("continueButton")) game.Tap("continueButton");
        return !flow->IsPopupOpen(Screens::FeatureUnlockPopup) && game.CanTap("collectRewards");
    };
    game.RunUntil(isUp, "the challenge's rewards");
    game.Tap("collectRewards");
    game.RunUntil([] { return !IsRewardsPopupOpen(); }, "the rewards to be collected");
}

class ChaosChallenges : public GameTest {
protected:
    void SetUp() override {
        ProvideChallenges();
        Boot();
    }

    bool IsOpen(const QString& id, Character hero) { return Await(Challenges()->IsChaosChallengeUnlocked(id, hero)); }
};

// Each pack's first challenge opens by its rule alone, each later one once the same hero has won the one before.
TEST_F(ChaosChallenges, ChallengesOpenByTheirRuleAndInTurnForEachHero) {
    Reach(*this, Character::Swordsman, 1);
    EXPECT_FALSE(Await(Challenges()->IsChaosChallengeModeUnlocked(Character::Swordsman)));
    EXPECT_FALSE(IsOpen("1-1", Character::Swordsman));

    Reach(*this, Character::Swordsman, 2);
    Reach(*this, Character::Witch, 2);
    EXPECT_TRUE(Await(Challenges()->IsCurrentCharacterChaosChallengeModeUnlocked()));
    EXPECT_TRUE(IsOpen("1-1", Character::Swordsman));
    EXPECT_FALSE(IsOpen("1-2", Character::Swordsman));
    EXPECT_FALSE(IsOpen("2-1", Character::Swordsman)) << "The second pack opens at world 3";

    Await(Challenges()->TryToCompleteChallenge("1-1"));
    EXPECT_TRUE(IsOpen("1-2", Character::Swordsman));
    EXPECT_FALSE(IsOpen("1-3", Character::Swordsman));
    EXPECT_TRUE(IsOpen("1-1", Character::Witch));
    EXPECT_FALSE(IsOpen("1-2", Character::Witch)) << "The swordsman's win is not the witch's";

    // The first pack's last challenge is still to be won.
    Reach(*this, Character::Swordsman, 3);
    EXPECT_TRUE(Await(Challenges()->IsPackUnlocked(Pack(2), Character::Swordsman)));
    EXPECT_FALSE(IsOpen("2-2", Character::Swordsman));
    EXPECT_EQ(Challenges()->GetChallengeRelativeWorld("2-1"), 3);
    EXPECT_EQ(Challenges()->GetChallengeRelativeWorld("9-9"), 0);
    ExpectError(R"(Challenge \(id=9-9\) does not have an unlock rule)");
    EXPECT_FALSE(IsOpen("9-9", Character::Swordsman));
}

// A pack whose first challenge has no layout for the witch is coming soon and shut for her, whatever her record.
TEST_F(ChaosChallenges, APackWithoutTheWitchsLayoutIsComingSoonForHer) {
    Reach(*this, Character::Witch, 5);
    Select(*this, Character::Witch);
    EXPECT_FALSE(Challenges()->IsCurrentCharacterPackComingSoon(*Pack(1)));
    EXPECT_TRUE(Await(Challenges()->IsCurrentCharacterPackUnlocked(Pack(1))));
    EXPECT_TRUE(Challenges()->IsCurrentCharacterPackComingSoon(*Pack(2)));
    EXPECT_FALSE(Challenges()->IsPackComingSoonForCharacter(*Pack(2), Character::Swordsman));
    EXPECT_TRUE(Await(Challenges()->IsPackUnlocked(Pack(2), Character::Witch))) << "Her rule alone would open it";
    EXPECT_FALSE(Await(Challenges()->IsCurrentCharacterPackUnlocked(Pack(2))));

    // Nor can she start it: no run begins, and nothing is said of it.
    Await(Challenges()->StartChallenge("2-1"));
    EXPECT_EQ(Progression()->GetCurrentCombatMode(), CombatModeType::Standard);
}

// The lower bar's badge: only for the swordsman, once the mode is open, while an open challenge has no row of his, or
// any row of anyone's stands at Waiting. A won challenge not yet claimed is not waiting to be played.
TEST_F(ChaosChallenges, TheBadgeShowsWhileAnOpenChallengeIsStillToBePlayed) {
    const auto pending = [&] { return Await(Challenges()->HasAnyPendingChallenge()); };
    Reach(*this, Character::Swordsman, 1);
    EXPECT_FALSE(pending()) << "The mode is shut";
    Reach(*this, Character::Swordsman, 2);
    EXPECT_TRUE(pending()) << "No row at all";
    for (const char* id : {"1-1", "1-2", "1-3"}) Await(Challenges()->TryToCompleteChallenge(id));
    EXPECT_FALSE(pending()) << "All won and the second pack shut";
    Reach(*this, Character::Swordsman, 3);
    EXPECT_TRUE(pending()) << "The second pack has opened";

    Reach(*this, Character::Witch, 3);
    Select(*this, Character::Witch);
    EXPECT_TRUE(Await(Challenges()->IsCurrentCharacterChaosChallengeModeUnlocked()));
    EXPECT_FALSE(pending()) << "Never for the witch";

    Select(*this, Character::Swordsman);
    for (const char* id : {"2-1", "2-2", "2-3"}) Await(Challenges()->TryToCompleteChallenge(id));
    EXPECT_FALSE(pending());
    Await(Get<IDatabaseService>()->GetDatabase()->InsertData(ChaosChallengeDao::DefaultDao("1-1", Character::Witch)));
    EXPECT_TRUE(pending()) << "A stored Waiting row of either hero";
}

// Only a won challenge pays, once, with the status saved; a double claim pays once and another win leaves it claimed.
// Pairs of no reward, or naming none, are passed over; a reward in the asset that no remote value loaded is logged.
TEST_F(ChaosChallenges, OnlyAWonChallengePaysAndOnlyOnce) {
    Reach(*this, Character::Swordsman, 2);
    OpenCampaign();
    const auto cloud = std::make_shared<CountingCloud>();
    GameServices::RegisterService<ICloudSaveService>(cloud);
    const int coins = Coins();
    const int gems = Gems();
    Await(Challenges()->TryToClaimChallenge("1-1"));
    EXPECT_FALSE(IsRewardsPopupOpen());
    EXPECT_EQ(Status(*this, "1-1"), ChallengeStatus::Waiting);

    Await(Challenges()->TryToCompleteChallenge("1-1"));
    Await(Challenges()->TryToCompleteChallenge("1-1"));
    EXPECT_EQ(StoredRows(*this), QStringList{"1-1/0:Completed"});
    const Task<> claim = Challenges()->TryToClaimChallenge("1-1");
    Challenges()->TryToClaimChallenge("1-1");
    CollectRewards(*this);
    Await(claim);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(StoredRows(*this), QStringList{"1-1/0:Claimed"});
    EXPECT_EQ(cloud->delays, std::vector{4});
    Await(Challenges()->TryToClaimChallenge("1-1"));
    Await(Challenges()->TryToCompleteChallenge("1-1"));
    EXPECT_FALSE(IsRewardsPopupOpen());
    EXPECT_EQ(Status(*this, "1-1"), ChallengeStatus::Claimed);
    EXPECT_EQ(Coins(), coins + 100);
    Advance(0.5);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());

    Await(Challenges()->TryToCompleteChallenge("1-2"));
    Challenges()->TryToClaimChallenge("1-2");
    CollectRewards(*this);
    EXPECT_EQ(Coins(), coins + 100 + 200);

    Await(Challenges()->TryToCompleteChallenge("1-3"));
    Challenges()->TryToClaimChallenge("1-3");
    ExpectError("Trying to give reward not configured in any chaos challenge remote config");
    CollectRewards(*this);
    EXPECT_EQ(Coins(), coins + 100 + 200 + 300);
    EXPECT_EQ(StoredRows(*this), (QStringList{"1-1/0:Claimed", "1-2/0:Claimed", "1-3/0:Claimed"}));

    // A challenge without its entry is claimed, pays nothing and asks for no upload.
    cloud->delays.clear();
    Await(Challenges()->TryToCompleteChallenge("9-9"));
    ExpectError(R"(Challenge \(id=9-9\) does not have a entry configured)");
    Await(Challenges()->TryToClaimChallenge("9-9"));
    EXPECT_EQ(Status(*this, "9-9"), ChallengeStatus::Claimed);
    EXPECT_FALSE(IsRewardsPopupOpen());
    EXPECT_TRUE(cloud->delays.empty());
}

// The deck of the challenge last started, for the selected hero; a card that is not there is left out and logged.
TEST_F(ChaosChallenges, TheRunTakesTheChallengesDeckForTheSelectedHero) {
    EXPECT_TRUE(Challenges()->GetCurrentChallengeStarterDeck().empty()) << "Nothing started yet";
    Reach(*this, Character::Swordsman, 2);
    const ChaosChallengeEntry& entry = *Challenges()->ChaosChallengeConfig().GetEntry("1-1");
    ExpectError(R"(Challenge \(id=1-1\) has no card cards/config/swordsman/gone)");
    QStringList names;
    for (const Ref<CardConfig>& card : Challenges()->GetStarterDeck(entry)) names << card->AssetName();
    EXPECT_EQ(names, (QStringList{"slash", "slash", "slash+"}));
    EXPECT_TRUE(Challenges()->GetStarterDeck(*Challenges()->ChaosChallengeConfig().GetEntry("1-2")).empty());
    EXPECT_EQ(Challenges()->GetWorldProgressionConfig(entry)->AssetName(), "duel");
}

}  // namespace

// Positions of the challenge list name their challenges three to a pack; a row's key is the id and the hero's number.
TEST(ChaosChallengeIds, PositionsAndRowsAreNamedAsTheSaveAndTheReportsExpect) {
    const std::vector<std::pair<int, QString>> positions{{0, "1-1"}, {2, "1-3"}, {3, "2-1"}, {4, "2-2"}, {-1, "1-0"}};
    for (const auto& [position, id] : positions) EXPECT_EQ(FormatWorldIndexToId(position), id) << position;
    EXPECT_EQ(ChaosChallengeDao::DaoId("2-3", Character::Witch), "2-3/1");
    EXPECT_EQ(ChaosChallengeDao::DaoId("2-3", Character::Swordsman), "2-3/0");

    ChaosChallengeConfig config;
    for (const QStringList& ids : {QStringList{"1-1", "1-2", "1-3"}, QStringList{"2-1", "2-2", "2-3", "1-2"}}) {
        auto pack = std::make_shared<ChaosChallengePackConfig>();
        pack->ChallengeIds = ids;
        config.PackConfigs.push_back(pack);
    }
    const std::vector<std::pair<QString, QString>> previous{{"1-2", "1-1"}, {"1-3", "1-2"}, {"1-1", ""},
                                                            {"2-1", ""},    {"2-2", "2-1"}, {"9-1", ""}};
    for (const auto& [id, before] : previous) EXPECT_EQ(config.FindPreviousChallenge(id), before) << id.toStdString();
}

// What check-content refuses of the challenges and their remote value.
TEST(ChaosChallengeContent, PacksNotOfThreeMisnamedOrIncompleteChallengesAreRefused) {
    const auto build = [] {
        std::pair<ChaosChallengeConfig, ChaosChallengeRemoteConfig> made;
        auto& [config, remote] = made;
        const auto world = std::make_shared<WorldProgressionConfig>();
        for (int packNumber = 1; packNumber <= 2; ++packNumber) {
            auto pack = std::make_shared<ChaosChallengePackConfig>();
            pack->Id = QString::number(packNumber);
            for (int number = 1; number <= 3; ++number) {
                const QString id = QString("%1-%2").arg(packNumber).arg(number);
                pack->ChallengeIds << id;
                config.ChaosChallengeEntries.push_back(
                    {.Id = id,
                     .CharacterWorldConfig = {{Character::Swordsman, world}, {Character::Witch, world}},
                     .CharacterStarterDeck = {{Character::Swordsman, {"cards/config/swordsman/slash"}},
                                              {Character::Witch, {"cards/config/witch/spark"}}}});
                remote.ChallengeRemoteConfigs.push_back({.Id = id, .RewardAmounts = {{"SC", 100}}});
            }
            config.PackConfigs.push_back(pack);
        }
        return made;
    };
    {
        const auto [config, remote] = build();
        EXPECT_EQ(ChaosChallengeService::FaultsOf(config, remote), QStringList{});
    }
    struct Case {
        const char* what;
        std::function<void(ChaosChallengeConfig&, ChaosChallengeRemoteConfig&)> change;
        const char* fault;
    };
    const std::vector<Case> cases{
        {"a pack of two", [](auto& config, auto&) { config.PackConfigs[1]->ChallengeIds.removeLast(); },
         "Pack 2 has 2 challenges, not 3"},
        {"ids out of order", [](auto& config, auto&) { config.PackConfigs[0]->ChallengeIds.swapItemsAt(0, 1); },
         "Pack 1 lists 1-2 where 1-1 is to be"},
        {"a pack listed twice", [](auto& config, auto&) { config.PackConfigs[1]->Id = "1"; }, "Pack 1 is listed twice"},
        {"an id without an entry", [](auto& config, auto&) { config.ChaosChallengeEntries.pop_back(); },
         "Pack 2 lists 2-3, which has no entry"},
        {"an entry out of its place",
         [](auto& config, auto&) { std::swap(config.ChaosChallengeEntries[0], config.ChaosChallengeEntries[1]); },
         "Challenge 1-2 stands at place 1, which is 1-1"},
        {"a hero without a layout",
         [](auto& config, auto&) { config.ChaosChallengeEntries[4].CharacterWorldConfig.pop_back(); },
         "Challenge 2-2 has no world layout for Witch"},
        {"a hero without a deck",
         [](auto& config, auto&) { config.ChaosChallengeEntries[0].CharacterStarterDeck[0].StarterDeck.clear(); },
         "Challenge 1-1 has no deck for Swordsman"},
        {"an entry without a remote rule",
         [](auto&, auto& remote) { remote.ChallengeRemoteConfigs.erase(remote.ChallengeRemoteConfigs.begin()); },
         "Challenge 1-1 has no remote rule"},
        {"a remote element without an entry", [](auto&, auto& remote) { remote.ChallengeRemoteConfigs[5].Id = "3-1"; },
         "The remote challenge 3-1 has no entry"},
        {"a reward that cannot be granted",
         [](auto&, auto& remote) { remote.ChallengeRemoteConfigs[2].RewardAmounts[0].RewardId = "CommonChest"; },
         "The remote challenge 1-3 pays CommonChest, which cannot be granted"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        auto [config, remote] = build();
        test.change(config, remote);
        EXPECT_THAT(ChaosChallengeService::FaultsOf(config, remote).join('\n').toStdString(),
                    testing::HasSubstr(test.fault));
    }
}

}  // namespace vellmoor

namespace vellmoor {
namespace {

using ChaosChallengeRun = BattleTest;

// A challenge's run is one fight; winning it saves the challenge as won before the end of the run shows. Another
// start while the first is under way is ignored, and another win, once claimed, changes nothing.
TEST_F(ChaosChallengeRun, AWonRunMarksItsChallengeWonOnce) {
    ProvideChallenges();
    IgnoreErrors("has no card cards/config/swordsman/gone");
    Boot();
    MarkAllTutorialsSeen();
    Reach(*this, Character::Swordsman, 2);
    OpenCampaign();
    const auto winRun = [&](const QString& id, const QString& also) {
        Challenges()->StartChallenge(id);
        Challenges()->StartChallenge(also);
        // The run opens with a pack of cards to train, which is passed over.
        RunUntil(
            [&] {
                if (CanTap("skipPack")) Tap("skipPack");
                return CanAct();
            },
            "the challenge's fight");
        EXPECT_EQ(Progression()->GetCurrentCombatMode(), CombatModeType::ChaosChallenge);
        EXPECT_EQ(Progression()->GetRunProgression(CombatModeType::ChaosChallenge).CurrentRunWorld, 1);
        Play(0);
        const auto flow = Get<IScreenFlowController>();
        RunUntil(
            [&] {
                for (const char* button : {"collectRewards", "collectButton", "skipButton"})
                    if (CanTap(button)) Tap(button);
                return flow->IsPopupOpen(Screens::EndChallengeFinalPopup);
            },
            "the end of the challenge's run");
    };
    winRun("1-1", "1-2");
    EXPECT_EQ(StoredRows(*this), QStringList{"1-1/0:Completed"});

    OpenCampaign();
    const int coins = Coins();
    Challenges()->TryToClaimChallenge("1-1");
    CollectRewards(*this);
    EXPECT_EQ(Coins(), coins + 100);
    winRun("1-1", "1-1");
    EXPECT_EQ(StoredRows(*this), QStringList{"1-1/0:Claimed"});
    EXPECT_EQ(Coins(), coins + 100);
}

// A campaign run left under way, then a challenge played: the title screen still offers the campaign's run, and
// continuing it resumes that run's fight in the campaign's mode.
TEST_F(ChaosChallengeRun, TheTitleScreenResumesTheCampaignRunAfterAChallenge) {
    ProvideChallenges();
    IgnoreErrors("has no card cards/config/swordsman/gone");
    Boot();
    MarkAllTutorialsSeen();
    Reach(*this, Character::Swordsman, 2);
    const auto toTheFight = [&](const QString& what) {
        RunUntil(
            [&] {
                if (CanTap("skipPack")) Tap("skipPack");
                return CanAct();
            },
            what);
    };
    OpenCampaign();
    Tap("startAdventureButton");
    toTheFight("the campaign's fight");
    const int world = Progression()->GetRunProgression(CombatModeType::Standard).CurrentRunWorld;

    OpenCampaign();
    Challenges()->StartChallenge("1-1");
    toTheFight("the challenge's fight");
    EXPECT_EQ(Progression()->GetCurrentCombatMode(), CombatModeType::ChaosChallenge);

    OpenMainMenu();
    Tap("continueButton");
    toTheFight("the campaign's fight again");
    EXPECT_EQ(Progression()->GetCurrentCombatMode(), CombatModeType::Standard);
    EXPECT_EQ(GetCurrentRunWorld(*Progression()), world);
}

using ChaosChallengesRestart = KillTest;

// The game is killed on frames after the claim: at the next start the challenge has been paid and claimed together,
// or neither, and then it is still there to be claimed once.
TEST_F(ChaosChallengesRestart, AKillDuringTheClaimPaysTheChallengeOnce) {
    int claimedCount = 0;
    const std::vector<int> kills{0, 2, 6, 20, 60, 240};
    for (const int frames : kills) {
        SCOPED_TRACE(QString("%1 frames").arg(frames).toStdString());
        UseFolder(QString::number(frames));
        Launch([&](GameHarness& game) {
            ProvideChallenges();
            game.Boot();
            Reach(game, Character::Swordsman, 2);
            game.Await(Challenges()->TryToCompleteChallenge("1-1"));
            ASSERT_EQ(StoredRows(game), QStringList{"1-1/0:Completed"});
            Keep("coins", Coins());
        });
        KillAfter(frames, [&](GameHarness& game) {
            ProvideChallenges();
            game.OpenCampaign();
            Challenges()->TryToClaimChallenge("1-1");
        });
        const int before = Kept("coins").toInt();
        Launch([&](GameHarness& game) {
            ProvideChallenges();
            game.OpenCampaign();
            const bool claimed = Status(game, "1-1") == ChallengeStatus::Claimed;
            if (claimed) Keep("claimed", true);
            EXPECT_EQ(Coins(), before + (claimed ? 100 : 0));
            if (!claimed) {
                EXPECT_EQ(Status(game, "1-1"), ChallengeStatus::Completed);
                Challenges()->TryToClaimChallenge("1-1");
                CollectRewards(game);
            }
            EXPECT_EQ(Coins(), before + 100);
            EXPECT_EQ(StoredRows(game), QStringList{"1-1/0:Claimed"});
        });
        if (WasKept("claimed")) ++claimedCount;
    }
    // Both sides of the moment of the write were hit.
    EXPECT_GT(claimedCount, 0);
    EXPECT_LT(claimedCount, static_cast<int>(kills.size()));
}

// A remote value that breaks its schema gives way to the built-in one, with the warning of the whole remote
// configuration.
class ChaosChallengeRemote : public GameTest {
protected:
    void ExpectTheBuiltInValue(const QString& remote) {
        ProvideChallenges();
        // The built-in value has rules for more challenges than these.
        IgnoreErrors("does not have a entry configured");
        SetRemoteValue(ChaosChallengeRemoteConfig::kRemoteKey, remote);
        Boot();
        Reach(*this, Character::Swordsman, 2);
        EXPECT_TRUE(Await(Challenges()->IsCurrentCharacterChaosChallengeModeUnlocked()));
        EXPECT_EQ(Challenges()->GetChallengeRelativeWorld("1-1"), 2) << "The built-in rule of the first challenge";
        EXPECT_TRUE(Await(Challenges()->IsCurrentCharacterChaosChallengeUnlocked("1-1")));
    }
};

TEST_F(ChaosChallengeRemote, AValueThatBreaksItsSchemaGivesWay) {
    ExpectTheBuiltInValue(R"({"ChaosChallengeUnlockRule": {"WorldIndex": "two"}})");
}

// A value that keeps to its schema is taken as it comes: a challenge listed twice keeps its first rule and rewards.
TEST_F(ChaosChallengeRemote, AValueListingAChallengeTwiceKeepsItsFirstRule) {
    ProvideChallenges();
    ExpectError(R"(Challenge \(id=1-1\) is configured twice; the first one holds)");
    SetRemoteValue(ChaosChallengeRemoteConfig::kRemoteKey,
                   R"({"ChaosChallengeUnlockRule": {"WorldIndex": 1, "BattleIndex": 0}, "ChallengeRemoteConfigs": [
        {"Id": "1-1", "UnlockRule": {"WorldIndex": 3, "BattleIndex": 0},
         "RewardAmounts": [{"RewardId": "SC", "Amount": 70}]},
        {"Id": "1-1", "UnlockRule": {"WorldIndex": 1, "BattleIndex": 0},
         "RewardAmounts": [{"RewardId": "SC", "Amount": 900}]}]})");
    Boot();
    Reach(*this, Character::Swordsman, 2);
    EXPECT_TRUE(Await(Challenges()->IsCurrentCharacterChaosChallengeModeUnlocked())) << "The value's own mode rule";
    EXPECT_EQ(Challenges()->GetChallengeRelativeWorld("1-1"), 3);
    EXPECT_FALSE(Await(Challenges()->IsCurrentCharacterChaosChallengeUnlocked("1-1")));
    const auto rewards = Challenges()->ChaosChallengeConfig().GetEntry("1-1")->GetCompletionRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards.front().Amount, 70);
}

// The game starts without its challenges, rather than wait for them on the loading screen.
TEST_F(ChaosChallengeRemote, AMissingConfigurationLeavesTheModeEmpty) {
    Archives::Provide("chaos-challenge", {{"Other.json", R"({"type": "ChaosChallengePackConfig"})"}});
    ExpectError(R"(The asset "chaos-challenge/ChaosChallengeConfig" could not be loaded)");
    IgnoreErrors("does not have a entry configured");
    Boot();
    Reach(*this, Character::Swordsman, 3);
    EXPECT_TRUE(Challenges()->ChaosChallengeConfig().PackConfigs.empty());
    EXPECT_FALSE(Await(Challenges()->HasAnyPendingChallenge()));
}

}  // namespace
}  // namespace vellmoor
