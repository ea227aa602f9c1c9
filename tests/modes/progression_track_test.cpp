#include <csignal>

#include "combat/hero/in_combat_player_character_graphics.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "heroes/i_player_info_service.h"
#include "modes/progression_track/progression_track_service.h"
#include "modes/progression_track/track_upgrade_dao.h"
#include "platform/records/json.h"
#include "platform/text/label.h"
#include "playtest/content_check.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "storage/writes_together.h"
#include "support/battle_test.h"
#include "support/game_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using State = TrackUpgradeState;

// The swordsman's lane: two runes opening at world 1, one at world 2, two at world 3 and one at world 4. The witch has
// one section. The track opens after two runs, at world 1.
constexpr auto kLayout = R"({
    "TrackUnlock": {"RunsBeforeUnlock": 2, "UnlockRule": {"WorldIndex": 1, "BattleIndex": 0}},
    "TrackLanes": [
        {"Character": "Swordsman", "Sections": [
            {"UnlockRule": {"WorldIndex": 1, "BattleIndex": 0}, "UpgradeIds": ["swordsman-attack-1", "swordsman-health-1"]},
            {"UnlockRule": {"WorldIndex": 2, "BattleIndex": 0}, "UpgradeIds": ["swordsman-defense-1"]},
            {"UnlockRule": {"WorldIndex": 3, "BattleIndex": 0}, "UpgradeIds": ["swordsman-attack-2", "swordsman-health-2"]},
            {"UnlockRule": {"WorldIndex": 4, "BattleIndex": 0}, "UpgradeIds": ["swordsman-defense-2"]}]},
        {"Character": "Witch", "Sections": [
            {"UnlockRule": {"WorldIndex": 1, "BattleIndex": 0}, "UpgradeIds": ["witch-attack-1", "witch-defense-1"]}]}]})";

Ref<IProgressionTrackService> Track() {
    return Get<IProgressionTrackService>();
}

int Price(const QString& id) {
    return Track()->GetUpgradeConfig(id)->Price();
}

int Increment(const QString& id) {
    return Track()->GetUpgradeConfig(id)->UpgradeIncreasedAmount();
}

void SetCoins(double coins) {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, coins, "test");
}

double Coins() {
    return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
}

// "Unlocked: state state | ..." for each section of the selected hero.
QString Shown() {
    QStringList sections;
    for (const TrackSectionCache& section : *Track()->GetTrackSectionCachesForCurrentCharacter()) {
        QStringList states;
        for (const TrackUpgradeCache& upgrade : section.UpgradeCaches) states << EnumName(upgrade.State);
        sections << QString(section.Unlocked ? "open" : "shut") + (section.IsLastBeforeLockedSections ? "|" : "") +
                        ": " + states.join(' ');
    }
    return sections.join(", ");
}

std::vector<QString> Rows(Harness& game) {
    std::vector<QString> rows;
    for (const TrackUpgradeDao& row : game.Await(GameDatabase()->GetTable<TrackUpgradeDao>()))
        rows.push_back(EnumName(row.Character) + ' ' + row.UpgradeId + ' ' + QString::number(row.Id));
    return rows;
}

int Stat(Harness& game, Character hero, AttributeType attribute) {
    return game.Await(Track()->GetStatsIncrement(hero)).GetStatValue(attribute);
}

void Reach(Harness& game, int world, Character hero = Character::Swordsman) {
    game.Await(Get<IProgressionManager>()->UpdateRunHighscore(hero, {.ReachedWorld = world, .ViewedWorld = world}));
}

void StartRuns(Harness& game, int runs) {
    for (int run = 0; run < runs; ++run) game.Await(Get<IProgressionManager>()->IncrementCharacterRuns());
}

bool Give(Harness& game, const QString& id, Character hero = Character::Swordsman) {
    return game.Await(Track()->GiveUpgrade(hero, id));
}

class ProgressionTrack : public GameTest {
protected:
    void SetUp() override { SetRemoteValue(ProgressionTrackRemoteConfig::kRemoteKey, kLayout); }

    // The swordsman, with the track open and his record at that world.
    void BootAt(int world) {
        Boot();
        StartRuns(*this, 2);
        Reach(*this, world);
        ASSERT_TRUE(Track()->IsSelectedCharacterTrackUnlocked());
    }
};

// Runes are bought in lane order: the next one opens when the one before it, in its section or the section before, is
// owned, and nothing in a shut section opens. A rune owned in a shut section stays blocked yet counts in the stats.
TEST_F(ProgressionTrack, StatesFollowTheLaneAcrossSectionBorders) {
    BootAt(2);
    EXPECT_EQ(Shown(), "open: Available Blocked, open|: Blocked, shut: Blocked Blocked, shut: Blocked");
    EXPECT_EQ(Track()->GetUnclaimedStatsCountForCurrentCharacter(), 3);
    EXPECT_EQ(Track()->GetUnlockedSectionsCountForCurrentCharacter(), 2);

    EXPECT_TRUE(Give(*this, "swordsman-attack-1"));
    EXPECT_EQ(Shown(), "open: Claimed Available, open|: Blocked, shut: Blocked Blocked, shut: Blocked");
    EXPECT_TRUE(Give(*this, "swordsman-health-1"));
    EXPECT_EQ(Shown(), "open: Claimed Claimed, open|: Available, shut: Blocked Blocked, shut: Blocked");
    EXPECT_TRUE(Give(*this, "swordsman-defense-1"));
    EXPECT_EQ(Shown(), "open: Claimed Claimed, open|: Claimed, shut: Blocked Blocked, shut: Blocked");
    EXPECT_EQ(Track()->GetUnclaimedStatsCountForCurrentCharacter(), 0);
    EXPECT_FALSE(Track()->HasAlerts()) << "Nothing is left to buy";

    EXPECT_TRUE(Give(*this, "swordsman-attack-2"));
    EXPECT_EQ(Shown(), "open: Claimed Claimed, open|: Claimed, shut: Blocked Blocked, shut: Blocked");
    EXPECT_EQ(Stat(*this, Character::Swordsman, AttributeType::Attack),
              Increment("swordsman-attack-1") + Increment("swordsman-attack-2"));
    EXPECT_EQ(Track()->GetUnclaimedStatsCountForCurrentCharacter(), 0);

    // The shut sections open with the record, the owned rune as claimed and the one after it for sale.
    Reach(*this, 3);
    EXPECT_EQ(Shown(), "open: Claimed Claimed, open: Claimed, open|: Claimed Available, shut: Blocked");
    Reach(*this, 4);
    EXPECT_EQ(Shown(), "open: Claimed Claimed, open: Claimed, open: Claimed Available, open: Blocked");
}

// With only the middle rune of a section owned, the runes on either side are both for sale, and the alert is about the
// first of them: it shows from a balance equal to its price on.
TEST_F(ProgressionTrack, TheAlertLooksAtTheFirstRuneForSale) {
    BootAt(2);
    ASSERT_TRUE(Give(*this, "swordsman-health-1"));
    EXPECT_EQ(Shown(), "open: Available Claimed, open|: Available, shut: Blocked Blocked, shut: Blocked");
    const int price = Price("swordsman-attack-1");
    ASSERT_NE(price, Price("swordsman-defense-1"));
    SetCoins(price);
    EXPECT_TRUE(Track()->HasAlerts());
    SetCoins(price - 1);
    EXPECT_FALSE(Track()->HasAlerts());
}

// The track opens at its record after enough started runs, for each hero from its own record and runs, and says so
// once per hero.
TEST_F(ProgressionTrack, TheTrackOpensWithTheRecordAndEnoughRuns) {
    Boot();
    Reach(*this, 1);
    StartRuns(*this, 1);
    EXPECT_FALSE(Track()->IsSelectedCharacterTrackUnlocked()) << "One run short";
    EXPECT_EQ(Shown(), "open|: Available Blocked, shut: Blocked, shut: Blocked Blocked, shut: Blocked");
    SetCoins(1e6);
    EXPECT_FALSE(Track()->HasAlerts()) << "The track is shut";
    StartRuns(*this, 1);
    EXPECT_TRUE(Track()->IsSelectedCharacterTrackUnlocked());
    EXPECT_TRUE(Await(Track()->IsCharacterTrackUnlocked(Character::Swordsman)));
    Advance(0.5);
    EXPECT_EQ(SentEvents("progtrail_unlocked").size(), 1);
    EXPECT_EQ(LastSent("progtrail_unlocked")["current_character"].toString(), "Swordsman");

    // The witch has her record but no runs of her own; asking leaves the swordsman's track as it is.
    Reach(*this, 3, Character::Witch);
    EXPECT_FALSE(Await(Track()->IsCharacterTrackUnlocked(Character::Witch)));
    EXPECT_TRUE(Track()->IsSelectedCharacterTrackUnlocked());
    EXPECT_EQ(Shown(), "open|: Available Blocked, shut: Blocked, shut: Blocked Blocked, shut: Blocked");
    Advance(0.5);
    EXPECT_EQ(SentEvents("progtrail_unlocked").size(), 1);
}

// A rune is stored once: again, at once or later, it gives nothing. One given to the other hero is stored for her and
// leaves the selected hero's stats, runes and lane alone. A rune that the library lacks is no rune.
TEST_F(ProgressionTrack, ARuneIsGivenOnceAndOnlyToItsHero) {
    BootAt(1);
    Task<bool> first = Track()->GiveUpgrade(Character::Swordsman, "swordsman-attack-1");
    Task<bool> second = Track()->GiveUpgrade(Character::Swordsman, "swordsman-attack-1");
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_FALSE(Await(std::move(second))) << "A double tap";
    EXPECT_FALSE(Give(*this, "swordsman-attack-1"));
    const int attack = Increment("swordsman-attack-1");
    EXPECT_EQ(Stat(*this, Character::Swordsman, AttributeType::Attack), attack);
    EXPECT_EQ(Track()->GetTrackSectionCachesForCurrentCharacter()->size(), 4);

    const QString before = Shown();
    EXPECT_TRUE(Give(*this, "witch-attack-1", Character::Witch));
    EXPECT_FALSE(Give(*this, "witch-attack-1", Character::Witch));
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Stat(*this, Character::Swordsman, AttributeType::Attack), attack);
    EXPECT_EQ(Stat(*this, Character::Witch, AttributeType::Attack), Increment("witch-attack-1"));
    EXPECT_EQ(Stat(*this, Character::Witch, AttributeType::Defense), 0);

    ExpectError("No Upgrade in library for id swordsman-cards");
    ExpectError("raises no stat");
    EXPECT_FALSE(Give(*this, "swordsman-cards"));
    EXPECT_THAT(Rows(*this), ElementsAre("Swordsman swordsman-attack-1 0", "Witch witch-attack-1 1"));

    Advance(0.5);
    EXPECT_EQ(SentEvents("progtrail_stats_upgraded").size(), 2);
}

// Buying the last stat rune of a track whose sections are all open says the track is complete; each purchase says
// which stat rose and how the track stands.
TEST_F(ProgressionTrack, PurchasesAreReportedAndTheLastOneCompletesTheTrack) {
    InstallDownloads();
    Boot();
    Await(Get<IProgressionManager>()->SetSelectedCharacter(Character::Witch));
    StartRuns(*this, 2);
    Reach(*this, 1, Character::Witch);
    ASSERT_TRUE(Give(*this, "witch-attack-1", Character::Witch));
    Advance(0.5);
    EXPECT_EQ(LastSent("progtrail_stats_upgraded")["type"].toString(), "Attack");
    EXPECT_EQ(LastSent("progtrail_stats_upgraded")["unclaimed_stats"].toInt(), 1);
    EXPECT_EQ(SentEvents("progtrail_stats_completed").size(), 0);
    ASSERT_TRUE(Give(*this, "witch-defense-1", Character::Witch));
    Advance(0.5);
    const QVariantMap upgraded = LastSent("progtrail_stats_upgraded");
    EXPECT_EQ(upgraded["current_character"].toString(), "Witch");
    EXPECT_EQ(upgraded["type"].toString(), "Defense");
    EXPECT_EQ(upgraded["unclaimed_stats"].toInt(), 0);
    EXPECT_EQ(upgraded["section_number"].toInt(), 1);
    EXPECT_EQ(upgraded["section_total"].toInt(), 1);
    EXPECT_EQ(SentEvents("progtrail_stats_completed").size(), 1);
    EXPECT_EQ(LastSent("progtrail_stats_completed")["current_character"].toString(), "Witch");
}

// A record that opens two sections reports the first of them only; one that opens the track itself reports none.
TEST_F(ProgressionTrack, ANewRecordReportsTheFirstSectionThatItOpens) {
    Boot();
    StartRuns(*this, 2);
    Reach(*this, 1);
    Advance(0.5);
    EXPECT_EQ(SentEvents("progtrail_section_unlocked").size(), 0) << "The record that opens the track";
    Reach(*this, 3);
    Advance(0.5);
    ASSERT_EQ(SentEvents("progtrail_section_unlocked").size(), 1);
    EXPECT_EQ(LastSent("progtrail_section_unlocked")["section_number"].toInt(), 2);
    EXPECT_EQ(LastSent("progtrail_section_unlocked")["section_total"].toInt(), 4);
    Reach(*this, 3);
    Advance(0.5);
    EXPECT_EQ(SentEvents("progtrail_section_unlocked").size(), 1) << "Nothing new";
}

// An override replaces a rune's price and increment; only the first entry of a rune counts. A number left out reads
// as 0: a rune without a price is free, but one without an increment keeps its own, since it would take the price for
// nothing, and that is logged.
TEST_F(ProgressionTrack, OverridesReplaceThePriceAndTheIncrement) {
    SetRemoteValue(TrackUpgradeOverridesRemoteConfig::kRemoteKey, R"({"Upgrades": [
        {"UpgradeId": "swordsman-attack-1", "Price": 5, "StatIncrement": 4},
        {"UpgradeId": "swordsman-attack-1", "Price": 7},
        {"UpgradeId": "swordsman-health-1", "Price": 3},
        {"UpgradeId": "swordsman-defense-1", "StatIncrement": 6},
        {"UpgradeId": "no-such-rune", "Price": 1, "StatIncrement": 1}]})");
    ExpectError("override of swordsman-health-1 in TrackUpgradeOverrides raises its stat by 0; the rune keeps its own");
    BootAt(1);
    const auto attack = Track()->GetUpgradeConfig("swordsman-attack-1");
    EXPECT_EQ(attack->Price(), 5);
    EXPECT_EQ(attack->UpgradeIncreasedAmount(), 4);
    EXPECT_EQ(attack->GetUpgradeInfoString(), "swordsman-attack-1 (60:Stat - Attack + 1)") << "The authored rune";
    const auto health = Track()->GetUpgradeConfig("swordsman-health-1");
    EXPECT_EQ(health->Price(), 3);
    EXPECT_EQ(health->UpgradeIncreasedAmount(), health->StatReward()->Increment());
    const auto defense = Track()->GetUpgradeConfig("swordsman-defense-1");
    EXPECT_EQ(defense->Price(), 0);
    EXPECT_EQ(defense->UpgradeIncreasedAmount(), 6);
    EXPECT_EQ(Logged("raises its stat by").size(), 1) << "Only the first entry of a rune is read";

    ASSERT_TRUE(Give(*this, "swordsman-attack-1"));
    ASSERT_TRUE(Give(*this, "swordsman-health-1"));
    const StatValuesPerAttribute stats = Await(Track()->GetStatsIncrement(Character::Swordsman));
    EXPECT_EQ(stats.GetStatValue(AttributeType::Attack), 4);
    EXPECT_EQ(stats.GetStatValue(AttributeType::Health), health->StatReward()->Increment());
    EXPECT_EQ(stats.GetStatValue(AttributeType::Defense), 0);
    const StatisticInfoStack stack = stats.GetStatisticInfoStack(AttributeType::Attack);
    const auto& explained = stack.GetInfoStackEntries();
    ASSERT_EQ(explained.size(), 1);
    EXPECT_EQ(explained[0].OriginInfo, "swordsman-attack-1");
    EXPECT_EQ(explained[0].Value, 4);
}

// A remote layout or override list that the track cannot use gives way to the built-in one: the swordsman's lane then
// has its six sections.
struct RemoteCase {
    const char* what;
    const char* key;
    const char* value;
    // The error that it logs, if the game logs one.
    const char* error;
};

void PrintTo(const RemoteCase& test, std::ostream* out) {
    *out << test.what;
}

class ProgressionTrackRemote : public GameTest, public testing::WithParamInterface<RemoteCase> {};

TEST_P(ProgressionTrackRemote, GivesWayToTheBuiltInValue) {
    const RemoteCase& test = GetParam();
    SetRemoteValue(test.key, test.value);
    if (*test.error) ExpectError(test.error);
    Boot();
    EXPECT_EQ(Track()->GetTrackSectionCachesForCurrentCharacter()->size(), 6);
    EXPECT_FALSE(Track()->TryGetTrackUpgradeDataInRemoteConfig("swordsman-attack-1"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressionTrackRemote,
    testing::Values(
        RemoteCase{"no list of lanes", "ProgressionTrack",
                   R"({"TrackLanes": 3, "TrackUnlock": {"RunsBeforeUnlock": 1}})", ""},
        RemoteCase{"an unknown rune", "ProgressionTrack",
                   R"({"TrackUnlock": {"RunsBeforeUnlock": 0, "UnlockRule": {"WorldIndex": 1, "BattleIndex": 0}},
                                  "TrackLanes": [{"Character": "Swordsman", "Sections": [
                                      {"UnlockRule": {"WorldIndex": 1, "BattleIndex": 0}, "UpgradeIds": ["gone"]}]},
                                      {"Character": "Witch", "Sections": []}]})",
                   "rune gone|id gone"},
        RemoteCase{"a lane without the witch", "ProgressionTrack",
                   R"({"TrackUnlock": {"RunsBeforeUnlock": 0, "UnlockRule": {"WorldIndex": 1, "BattleIndex": 0}},
                                  "TrackLanes": [{"Character": "Swordsman", "Sections": []}]})",
                   "Witch has 0 lanes"},
        RemoteCase{"overrides that are no list", "TrackUpgradeOverrides",
                   R"({"Upgrades": {"UpgradeId": "swordsman-attack-1", "Price": 1, "StatIncrement": 1}})", ""}),
    [](const testing::TestParamInfo<RemoteCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ProgressionTrackLayout, ALayoutThatTheTrackCannotShowIsRefused) {
    TrackUpgradesLibrary library;
    const auto rune = [](const QString& id, TrackUpgradeType type) {
        auto config = std::make_shared<TrackUpgradeConfig>();
        config->upgradeId = id;
        config->upgradeType = type;
        if (type == TrackUpgradeType::StatUpgrade)
            config->upgradeReward = std::make_shared<StatUpgradeReward>();
        else
            config->upgradeReward = std::make_shared<CardsUpgradeReward>();
        return config;
    };
    for (const char* id : {"a", "b", "c", "d"}) library.upgrades.push_back(rune(id, TrackUpgradeType::StatUpgrade));
    library.upgrades.push_back(rune("cards", TrackUpgradeType::CardUpgrade));
    const auto layout = [] {
        ProgressionTrackRemoteConfig config;
        config.TrackUnlock = {.RunsBeforeUnlock = 1, .UnlockRule = {1, 0}};
        config.TrackLanes = {{Character::Swordsman, {{{1, 2}, {"a", "b"}}, {{2, 0}, {"c"}}}},
                             {Character::Witch, {{{1, 0}, {"d"}}}}};
        return config;
    };
    EXPECT_EQ(ProgressionTrackService::FaultOf(layout(), library), "");
    struct Case {
        const char* what;
        std::function<void(ProgressionTrackRemoteConfig&)> change;
        const char* fault;
    };
    const std::vector<Case> cases{
        {"a section beside another of its world with battle -1",
         [](auto& config) { config.TrackLanes[0].Sections[1].UnlockRule = {1, -1}; }, "cannot be told from section 1"},
        {"two sections at one rule", [](auto& config) { config.TrackLanes[0].Sections[1].UnlockRule = {1, 2}; },
         "cannot be told from section 1"},
        {"a section before the one ahead", [](auto& config) { config.TrackLanes[0].Sections[1].UnlockRule = {1, 1}; },
         "opens before the one ahead"},
        {"a card rune", [](auto& config) { config.TrackLanes[1].Sections[0].UpgradeIds = {"cards"}; },
         "cards, which raises no stat"},
        {"a rune in two places", [](auto& config) { config.TrackLanes[1].Sections[0].UpgradeIds = {"a"}; },
         "a stands in two places"},
        {"a hero with two lanes", [](auto& config) { config.TrackLanes.push_back(config.TrackLanes[1]); },
         "Witch has 2 lanes"},
        {"a rule before world 1", [](auto& config) { config.TrackUnlock.UnlockRule = {0, 0}; }, "which is no battle"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ProgressionTrackRemoteConfig config = layout();
        test.change(config);
        EXPECT_THAT(ProgressionTrackService::FaultOf(config, library).toStdString(), testing::HasSubstr(test.fault));
    }
}

// What check-content refuses of the runes, the built-in lanes and the built-in overrides.
TEST_F(GameTest, TheContentCheckRefusesCardRunesLooseRunesAndHalfOverrides) {
    InstallDownloads();
    const auto rune = [](const QString& id, const QString& type, const QString& reward) {
        return QString(R"({"type": "TrackUpgradeConfig", "upgradeId": "%1", "upgradeType": "%2", "upgradeReward": %3,
                          "nameLocale": "progression_track.swordsman_attack_1.name",
                          "descriptionLocale": "progression_track.swordsman_attack_1.description",
                          "flavorTextLocale": "progression_track.swordsman_attack_1.flavor"})")
            .arg(id, type, reward);
    };
    const QString stat = R"({"type": "StatUpgradeReward", "attribute": "Attack", "increment": 1})";
    Archives::Provide(
        "progression-track",
        {{"TrackUpgradesLibrary.json", QString(R"({"type": "TrackUpgradesLibrary", "upgrades": [%1, %2, %3]})")
                                           .arg(rune("a", "StatUpgrade", stat), rune("loose", "StatUpgrade", stat),
                                                rune("cards", "CardUpgrade", R"({"type": "CardsUpgradeReward"})"))
                                           .toUtf8()}});
    Archives::Provide("remote-config/defaults",
                      {{"ProgressionTrack.data.json", R"({"ProgressionTrack": {
              "TrackUnlock": {"RunsBeforeUnlock": 1, "UnlockRule": {"WorldIndex": 1, "BattleIndex": 0}},
              "TrackLanes": [{"Character": "Swordsman", "Sections": [
                                {"UnlockRule": {"WorldIndex": 1, "BattleIndex": 2}, "UpgradeIds": ["a"]},
                                {"UnlockRule": {"WorldIndex": 1, "BattleIndex": -1}, "UpgradeIds": []}]},
                             {"Character": "Witch", "Sections": []}]}})"},
                       {"TrackUpgradeOverrides.data.json", R"({"TrackUpgradeOverrides": {"Upgrades": [
              {"UpgradeId": "a", "Price": 3}, {"UpgradeId": "gone", "Price": 1, "StatIncrement": 1}]}})"}});

    const QString library = "progression-track/TrackUpgradesLibrary, ";
    const QString where = "remote-config/defaults/";
    EXPECT_THAT(CheckContent("hero tracks").problems,
                testing::UnorderedElementsAre(
                    library + "cards: is no stat rune: the track gives no cards", library + "loose: stands in no lane",
                    library + "cards: stands in no lane",
                    where + "ProgressionTrack: Section 2 of Swordsman cannot be told from section 1: 1--1 and 1-2 "
                            "(battle -1 stands for every battle)",
                    where + "TrackUpgradeOverrides, a: raises its stat by nothing",
                    where + "TrackUpgradeOverrides, gone: overrides no rune"));
}

// A rune that copies takes the pictures and texts from the end of its chain, and keeps its own price and buy key.
TEST(ProgressionTrackRune, CopiesThePicturesAndTextsOfItsSourceOnly) {
    auto source = std::make_shared<TrackUpgradeConfig>();
    source->icon = "art/source";
    source->nameLocale = "source.name";
    auto middle = std::make_shared<TrackUpgradeConfig>();
    middle->copyVisualInfoFromOther = true;
    middle->upgradeToCopyVisualInfo = source;
    middle->nameLocale = "middle.name";
    TrackUpgradeConfig rune;
    rune.copyVisualInfoFromOther = true;
    rune.upgradeToCopyVisualInfo = middle;
    rune.price = 40;
    rune.buyButtonCtaLocale = "rune.buy";
    EXPECT_EQ(rune.NameLocale(), "source.name");
    EXPECT_EQ(rune.Icon(), "art/source");
    EXPECT_EQ(rune.Price(), 40);
    EXPECT_EQ(rune.BuyButtonCtaLocale(), "") << "Without a key of its own";
    rune.hasCustomBuyButtonCta = true;
    EXPECT_EQ(rune.BuyButtonCtaLocale(), "rune.buy");
    source->copyVisualInfoFromOther = true;
    source->upgradeToCopyVisualInfo = middle;
    EXPECT_EQ(rune.NameLocale(), "source.name") << "A chain that comes round stops";
    source->upgradeToCopyVisualInfo = nullptr;  // the circle made here would otherwise keep both alive
}

// Runes are found by id; a library that holds one id twice cannot be read at all, not even for its other runes.
TEST(ProgressionTrackRune, ALibraryWithAnIdTwiceCannotBeRead) {
    auto rune = [](const QString& id) {
        auto upgrade = std::make_shared<TrackUpgradeConfig>();
        upgrade->upgradeId = id;
        return upgrade;
    };
    TrackUpgradesLibrary library;
    library.upgrades = {rune("a"), rune("b"), rune("a")};
    EXPECT_THROW(library.GetUpgrade("b"), Error);
    EXPECT_THROW(library.GetUpgrade("b"), Error) << "Nor on a second look";
    library.upgrades.pop_back();
    EXPECT_EQ(library.GetUpgrade("b")->upgradeId, "b");
}

// The battle screen shows the hero's attack with the rune's increment.
TEST_F(BattleTest, ARuneRaisesTheAttackOnTheBattleScreen) {
    int attack = 0;
    Start({.attack = 6, .prepare = [&] {
               attack = Await(Get<IPlayerInfoService>()->GetPlayerStat(AttributeType::Attack));
               ASSERT_TRUE(Give(*this, "swordsman-attack-1"));
           }});
    EXPECT_EQ(Get<InCombatPlayerCharacterGraphics>()->attack->Text().toInt(), attack + Increment("swordsman-attack-1"));
}

using ProgressionTrackRestart = RestartFixture<GameHarness>;

// The runes bought survive a restart, states and stats as they were.
TEST_F(ProgressionTrackRestart, TheRunesBoughtHoldAfterARestart) {
    const auto setUp = [](GameHarness& game) {
        SetRemoteValue(ProgressionTrackRemoteConfig::kRemoteKey, kLayout);
        game.Boot();
    };
    Launch([&](GameHarness& game) {
        setUp(game);
        StartRuns(game, 2);
        Reach(game, 2);
        ASSERT_TRUE(Give(game, "swordsman-attack-1"));
        ASSERT_TRUE(Give(game, "swordsman-health-1"));
    });
    Launch([&](GameHarness& game) {
        setUp(game);
        EXPECT_EQ(Shown(), "open: Claimed Claimed, open|: Available, shut: Blocked Blocked, shut: Blocked");
        EXPECT_EQ(Stat(game, Character::Swordsman, AttributeType::Health), Increment("swordsman-health-1"));
        EXPECT_FALSE(Give(game, "swordsman-health-1"));
        EXPECT_THAT(Rows(game), ElementsAre("Swordsman swordsman-attack-1 0", "Swordsman swordsman-health-1 1"));
    });
}

// The price and the rune are written together: a kill on any frame after the purchase leaves the coins taken and the
// rune given, or neither.
TEST_F(ProgressionTrackRestart, AKillAfterThePurchaseKeepsThePriceAndTheRuneTogether) {
    for (const int frames : {0, 1, 2, 5, 30}) {
        SCOPED_TRACE(QString("%1 frames").arg(frames).toStdString());
        options.dataFolder = folder.filePath(QString::number(frames));
        Launch([&](GameHarness& game) {
            game.Boot();
            SetCoins(1000);
        });
        EXPECT_EQ(ExitCodeOfLaunch([&](GameHarness& game) {
                      game.Boot();
                      const int price = Price("swordsman-attack-1");
                      Task<bool> stored;
                      {
                          const WritesTogether together;
                          Get<ICurrencyTracker>()->SubtractSoftCurrency(price,
                                                                        {AnalyticsCurrencySink::ProgressionTrack});
                          stored = Track()->GiveUpgrade(Character::Swordsman, "swordsman-attack-1");
                      }
                      game.Step(frames);
                      raise(SIGKILL);
                  }),
                  128 + SIGKILL);
        Launch([&](GameHarness& game) {
            game.Boot();
            const bool given = !Rows(game).empty();
            EXPECT_EQ(Coins(), 1000 - (given ? Price("swordsman-attack-1") : 0));
            EXPECT_EQ(Stat(game, Character::Swordsman, AttributeType::Attack),
                      given ? Increment("swordsman-attack-1") : 0);
        });
    }
}

}  // namespace
}  // namespace vellmoor
