#include "economy/credits.h"
#include "economy/i_credits.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "offers/purchases/iap_store.h"
#include "offers/purchases/purchase_rows.h"
#include "platform/records/sql_connection.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "quests/feature_unlock_dao.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/character_campaign_progression_dao.h"
#include "run/i_progression_manager.h"
#include "run/progression_dao.h"
#include "storage/data_migration.h"
#include "storage/error_history.h"
#include "storage/game_data_migrations.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"
#include "storage/semantic_version.h"
#include "storage/system_dao.h"
#include "support/game_test.h"
#include "support/kill_test.h"

namespace vellmoor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr auto kNoAds = "com.halvik.dadovudad.rpg.vellmoor.iap.noads";
// Paid for, and not yet granted when the game ended: a purse of 6000 coins.
constexpr auto kCoinsSmall = "com.halvik.dadovudad.rpg.vellmoor.iap.coins_small";
constexpr double kCoinsOfThePurse = 6000;

bool IsBefore(const QString& version, const char* other) {
    return SemanticVersion(version) < SemanticVersion(other);
}

// The files that a player's game of that version left in its data folder, made from the tables of that version: the
// run and the heroes were always in the synced save; the tutorials and the balances moved into it with 1.6.0, the
// purchases with 1.8.0, and 2.0.0 told a hero's unlock apart from the moment that it is shown. What moved stays
// behind, as older games left it, with what the device held before the move. Their files had 4 KB pages.
void WriteSaveOf(const QString& folder, const QString& version) {
    const bool hasSyncedBalances = !IsBefore(version, "1.6.0");
    const bool hasSyncedPurchases = !IsBefore(version, "1.8.0");
    const bool hasShownFlags = !IsBefore(version, "2.0.0");

    SqlConnection cloud(folder + "/CloudData.db");
    cloud.Execute("PRAGMA page_size = 4096");
    cloud.Execute("CREATE TABLE DataMigrationDao (Package text PRIMARY KEY, Version text)");
    cloud.Execute("INSERT INTO DataMigrationDao VALUES ('Application', ?)", {version});
    cloud.Execute(
        "CREATE TABLE ProgressionDao (Id integer PRIMARY KEY, StartedRuns integer, HighestWorldReached integer, "
        "HighestWorldViewed integer, HighestBattleReached integer, TotalWonBattles integer, CurrentRunWorld integer, "
        "CurrentRunCharacter text, CurrentBattleIndex integer, CurrentEventIndex integer, CurrentPlayerHP integer, "
        "CurrentMaxMana integer, CurrentDeck text, IsRunActive integer)");
    cloud.Execute(
        "INSERT INTO ProgressionDao VALUES (0, 12, 3, 3, 5, 61, 3, 'Swordsman', 4, 2, 37, 3, "
        "'Strike;Strike;Defend;Fury', 1)");
    cloud.Execute(QString("CREATE TABLE CharacterCampaignProgressionDao (CharacterId integer PRIMARY KEY, IsUnlocked "
                          "integer, HighestWorldReached integer, HighestWorldViewed integer, HighestBattleReached "
                          "integer, StartedRuns integer%1)")
                      .arg(hasShownFlags ? ", IsVisualUnlocked integer" : ""));
    if (hasShownFlags) {
        cloud.Execute(
            "INSERT INTO CharacterCampaignProgressionDao VALUES (0, 1, 3, 3, 5, 12, 1), (1, 1, 1, 1, 0, 0, 0)");
    } else {
        cloud.Execute("INSERT INTO CharacterCampaignProgressionDao VALUES (0, 1, 3, 3, 5, 12), (1, 0, 1, 1, 0, 0)");
    }
    cloud.Execute(
        "CREATE TABLE SystemDao (Id integer PRIMARY KEY, Sessions integer, FirstSessionDateTime integer, "
        "LastSessionDateTime integer, CumulativeDaysPlayed integer, AllSessionsEpochTime integer)");
    cloud.Execute("INSERT INTO SystemDao VALUES (1, 40, 0, 0, 9, 36000)");
    cloud.Execute("CREATE TABLE PersistentDataDAO (Id text PRIMARY KEY, Serialization text)");
    cloud.Execute("INSERT INTO PersistentDataDAO VALUES (?, 'true')", {PiggyBankService::HasSeenUnlockPopupKey});
    if (hasSyncedBalances) {
        cloud.Execute("CREATE TABLE TutorialDao (TutorialKey text PRIMARY KEY, Seen integer)");
        cloud.Execute(
            "INSERT INTO TutorialDao VALUES ('Swordsman_UseCards', 1), ('Inventory_FromCombat', 1), "
            "('Intro_FirstAccessIntro', 1)");
        if (hasShownFlags) cloud.Execute("INSERT INTO TutorialDao VALUES ('Store_FromCombat', 1)");
        cloud.Execute("CREATE TABLE CreditsDAO (CreditId text PRIMARY KEY, CreditValue real)");
        cloud.Execute("INSERT INTO CreditsDAO VALUES ('SoftCurrency', 250.5), ('HardCurrency', 12)");
    }
    const auto writePurchases = [](SqlConnection& file) {
        file.Execute("CREATE TABLE PurchasedNonConsumableProductDAO (StoreSpecificId text PRIMARY KEY)");
        file.Execute("INSERT INTO PurchasedNonConsumableProductDAO VALUES (?)", {kNoAds});
        file.Execute(
            "CREATE TABLE IncompletePurchaseDAO (StoreSpecificId text PRIMARY KEY, Receipt text, WasBuying "
            "integer)");
        file.Execute("INSERT INTO IncompletePurchaseDAO VALUES (?, 'a receipt of the store', 0)", {kCoinsSmall});
    };
    if (hasSyncedPurchases) writePurchases(cloud);

    SqlConnection local(folder + "/LocalData.db");
    local.Execute("PRAGMA page_size = 4096");
    local.Execute("CREATE TABLE DataMigrationDao (Package text PRIMARY KEY, Version text)");
    local.Execute("INSERT INTO DataMigrationDao VALUES ('Application', ?)", {version});
    local.Execute("CREATE TABLE CreditsDAO (CreditId text PRIMARY KEY, CreditValue real)");
    // What the device held when the balances moved, long spent since.
    local.Execute(hasSyncedBalances ? "INSERT INTO CreditsDAO VALUES ('SoftCurrency', 3), ('HardCurrency', 1)"
                                    : "INSERT INTO CreditsDAO VALUES ('SoftCurrency', 250.5), ('HardCurrency', 12)");
    writePurchases(local);

    // Older games kept the tutorials in the preferences, and no later one removed them.
    for (const auto& [key, value] : {std::pair("HasSeenSimplifiedTutorial_1_1", 1),
                                     {"HasSeenEndGameScreenWithNewItemsInInventory", 1},
                                     {"HasPlayed", 1},
                                     {"HasSeenWitchInitialTutorial", 0}}) {
        Preferences::SetInt(key, value);
    }
}

// What the save holds, read from the file once the game has ended; nothing when it has no such table.
template <Record T>
std::vector<T> Rows(const QString& folder) {
    SqlConnection file(folder + "/CloudData.db");
    if (file.Execute("SELECT name FROM sqlite_master WHERE name = ?", {T::kRecordName}).rows.empty()) return {};
    return file.Query<T>(QString("SELECT * FROM ") + T::kRecordName);
}

QString SavedVersion(const QString& folder) {
    const auto versions = Rows<DataMigrationDao>(folder);
    const auto application = std::ranges::find(versions, DataMigration::kApplication, &DataMigrationDao::Package);
    return application == versions.end() ? QString() : application->Version;
}

bool IsUpdateUnderWay(const QString& folder) {
    return QFile::exists(DataMigration::BeforeUpdatePath(folder + "/CloudData.db"));
}

QString BackupPath(const QString& folder) {
    return folder + '/' + Migrations::kBackupFileName;
}

// Purchases left unfinished are granted once the store has started.
void SettlePurchases(GameHarness& game) {
    const auto store = Get<IAPStore>();
    game.RunUntil([&] { return !store->IsStarting(); }, "the store");
    game.Await(store->Settled());
}

struct OldSave : GameTest, testing::WithParamInterface<const char*> {};

// Each is an update to this version, in one start, with everything that the player had still there.
TEST_P(OldSave, ComesThroughTheUpdateWithNothingLost) {
    const QString version = GetParam();
    const QString folder = Application::DataFolder();
    WriteSaveOf(folder, version);
    Boot();
    SettlePurchases(*this);

    const auto credits = Get<ICredits>();
    EXPECT_EQ(credits->GetCreditValue(Credits::SoftCurrency), 250.5 + kCoinsOfThePurse)
        << "The balance is there, and the purchase left unfinished has been granted";
    EXPECT_EQ(credits->GetCreditValue(Credits::HardCurrency), 12);
    const auto tutorials = Get<ITutorialService>();
    for (const TutorialKey seen : {TutorialKey::SwordsmanUseCards, TutorialKey::InventoryFromCombat,
                                   TutorialKey::FirstAccessIntro, TutorialKey::StoreFromCombat}) {
        EXPECT_TRUE(Await(tutorials->HasSeen(seen))) << EnumName(seen).toStdString();
    }
    EXPECT_FALSE(Await(tutorials->HasSeen(TutorialKey::WitchInitial)));
    EXPECT_TRUE(Get<IPersistentData>()->GetValue(PiggyBankService::HasSeenUnlockPopupKey, false));

    // The swordsman's progress in the campaign earned the witch, who is yet to be shown as new.
    EXPECT_TRUE(Await(Get<IProgressionManager>()->IsCharacterUnlocked(Character::Witch)));
    Shutdown();
    const auto heroes = Rows<CharacterCampaignProgressionDao>(folder);
    ASSERT_EQ(heroes.size(), 2);
    EXPECT_TRUE(heroes[0].IsUnlocked && heroes[0].IsVisualUnlocked);
    EXPECT_EQ(heroes[0].HighestWorldReached, 3);
    EXPECT_EQ(heroes[0].StartedRuns, 12);
    EXPECT_TRUE(heroes[1].IsUnlocked && !heroes[1].IsVisualUnlocked);

    const ProgressionDao run = Rows<ProgressionDao>(folder).at(0);
    EXPECT_EQ(run.StartedRuns, 12);
    EXPECT_EQ(run.TotalWonBattles, 61);
    EXPECT_EQ(run.HighestWorldReached, 3);
    EXPECT_EQ(run.CurrentDeck, "Strike;Strike;Defend;Fury");
    EXPECT_EQ(run.CurrentBattleVariationIndex, ProgressionDao::kDecisionPending)
        << "A column that came later starts as it does for a new run, not at 0";
    EXPECT_EQ(run.CurrentRunStartingSession, 1);
    // A run stored before 1.8.0 cannot be carried on; since then it can.
    const bool isRunEnded = IsBefore(version, "1.8.0");
    EXPECT_EQ(run.CurrentBattleIndex, isRunEnded ? 0 : 4);
    EXPECT_EQ(run.CurrentPlayerHP, isRunEnded ? 0 : 37);

    EXPECT_THAT(Rows<PurchasedNonConsumableProductDAO>(folder),
                ElementsAre(Field(&PurchasedNonConsumableProductDAO::StoreSpecificId, kNoAds)));
    EXPECT_THAT(Rows<IncompletePurchaseDAO>(folder), IsEmpty());
    // The witch came before her announcement did, so she is not announced as new.
    EXPECT_THAT(Rows<FeatureUnlockDao>(folder),
                Contains(AllOf(Field(&FeatureUnlockDao::FeatureToUnlockName, FeatureUnlockName::MaelisCharacter),
                               Field(&FeatureUnlockDao::UnlockAnimationWasShown, 1))));
    EXPECT_GE(Rows<SystemDao>(folder).at(0).AllSessionsEpochTime, 36000);
    EXPECT_EQ(SavedVersion(folder), Application::Version());
    EXPECT_EQ(QFile::exists(BackupPath(folder)), isRunEnded);
    EXPECT_FALSE(IsUpdateUnderWay(folder));
    for (const char* file : {"/CloudData.db", "/LocalData.db"}) {
        EXPECT_EQ(SqlConnection(folder + file).Execute("PRAGMA page_size").rows.at(0).at(0).As<int>(),
                  SqlConnection::PageSize)
            << file << " is rewritten with small pages";
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OldSave, testing::Values("1.2.0", "1.3.1", "1.4", "1.6.0", "1.8.0", "2.0.0"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return "From" + QString(info.param).replace('.', '_').toStdString();
                         });

using OldSaveRestart = RestartTest;

// The backup cannot be written while a folder stands in its place, so the 1.8.0 step fails after it has copied the
// purchases and ended the run.
TEST_F(OldSaveRestart, AFailedStepIsUndoneAndTheNextStartKeepsWhatWasEarnedSince) {
    const QString folder = options.dataFolder;
    Launch([&](GameHarness& game) {
        WriteSaveOf(folder, "1.5.0");
        QDir(folder).mkdir(Migrations::kBackupFileName);
        game.ExpectError("The data migration of CloudDatabase failed");
        game.Boot();
        SettlePurchases(game);
        const auto credits = Get<ICredits>();
        EXPECT_EQ(credits->GetCreditValue(Credits::SoftCurrency), 250.5) << "The steps before the failed one stay";
        credits->AddCredits("SoftCurrency", 100, "test");
        credits->AddCredits("HardCurrency", -12, "test");
        game.Shutdown();
        EXPECT_THAT(Rows<PurchasedNonConsumableProductDAO>(folder), IsEmpty());
        EXPECT_EQ(Rows<ProgressionDao>(folder).at(0).CurrentBattleIndex, 4);
        EXPECT_EQ(SavedVersion(folder), "1.5.0");
        EXPECT_FALSE(IsUpdateUnderWay(folder));
    });
    Launch([&](GameHarness& game) {
        QDir(BackupPath(folder)).removeRecursively();
        game.Boot();
        SettlePurchases(game);
        const auto credits = Get<ICredits>();
        EXPECT_EQ(credits->GetCreditValue(Credits::SoftCurrency), 350.5 + kCoinsOfThePurse);
        EXPECT_EQ(credits->GetCreditValue(Credits::HardCurrency), 0);
        game.Shutdown();
        EXPECT_EQ(Rows<PurchasedNonConsumableProductDAO>(folder).size(), 1);
        EXPECT_EQ(Rows<ProgressionDao>(folder).at(0).CurrentBattleIndex, 0);
        EXPECT_EQ(SavedVersion(folder), Application::Version());
        EXPECT_TRUE(QFile::exists(BackupPath(folder)));
    });
}

// A save of an older version in which a step of its update finds damage is kept aside like any other. The copy from
// before that step was kept too, and the next start put it back over the player's choice to start afresh.
TEST_F(OldSaveRestart, ASaveFoundDamagedInItsUpdateStaysAsideWhenThePlayerStartsAfresh) {
    const QString folder = options.dataFolder;
    Launch([&](GameHarness& game) {
        WriteSaveOf(folder, "1.5.0");
        SqlConnection(folder + "/CloudData.db").Execute("UPDATE ProgressionDao SET TotalWonBattles = -61");
        game.Start();
        game.RunUntil([&] { return game.Find("LoadingScreen/afresh") != nullptr; }, "the player's choice");
        EXPECT_TRUE(QFile::exists(folder + "/CloudData.damaged.db"));
        EXPECT_FALSE(IsUpdateUnderWay(folder));
        game.Tap("LoadingScreen/afresh");
    });
    Launch([&](GameHarness& game) {
        game.Boot();
        EXPECT_THAT(game.Logged("was cut short"), IsEmpty());
        game.Shutdown();
        for (const ProgressionDao& run : Rows<ProgressionDao>(folder)) EXPECT_EQ(run.TotalWonBattles, 0);
        EXPECT_EQ(SavedVersion(folder), Application::Version());
    });
}

// A balance that the save rounds as it stores it (as a trigger in the file does here) still counts as moved when it is
// within a hundredth; one further off is tried ten times, and then recorded in the save's error history, while the
// update goes on.
TEST_F(OldSaveRestart, ABalanceThatDoesNotArriveWholeIsTriedTenTimesAndRecorded) {
    const struct {
        double local;
        int errors;
    } cases[] = {{100.004, 0}, {100.02, 1}};
    for (const auto& [local, errors] : cases) {
        options.dataFolder = folder.filePath(QString::number(local));
        const QString folder = options.dataFolder;
        Launch([&](GameHarness& game) {
            WriteSaveOf(folder, "1.5.0");
            SqlConnection(folder + "/LocalData.db")
                .Execute("INSERT INTO CreditsDAO VALUES ('RareChestKey', ?)", {local});
            SqlConnection cloud(folder + "/CloudData.db");
            cloud.Execute("CREATE TABLE CreditsDAO (CreditId text PRIMARY KEY, CreditValue real)");
            cloud.Execute(
                "CREATE TRIGGER Rounding AFTER INSERT ON CreditsDAO WHEN NEW.CreditId = 'RareChestKey' BEGIN UPDATE "
                "CreditsDAO SET CreditValue = round(NEW.CreditValue) WHERE CreditId = NEW.CreditId; END");
            game.Boot();
            EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::RareChestKey), 100);
            EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::HardCurrency), 12);
            game.Shutdown();
            const auto history = Rows<ErrorHistoryDao>(folder);
            ASSERT_EQ(history.size(), errors) << local;
            if (errors > 0) {
                EXPECT_EQ(history[0].Error, "Credits to Cloud Migration Failed");
                EXPECT_EQ(history[0].Data, "SoftCurrency=250.5,HardCurrency=12,RareChestKey=100.02,");
            }
            EXPECT_EQ(SavedVersion(folder), Application::Version());
        });
    }
}

using OldSaveKill = KillTest;

// A kill while the save is brought up to date leaves the file as it was before the step that was under way, and the
// next start makes the whole update again.
TEST_F(OldSaveKill, AnUpdateCutShortIsMadeAgainAtTheNextStart) {
    for (const int frames : {0, 1, 4}) {
        UseFolder(QString::number(frames));
        const QString folder = options.dataFolder;
        KillAfter(frames, [&](GameHarness& game) {
            WriteSaveOf(folder, "1.5.0");
            game.Start();
            game.RunUntil([&] { return IsUpdateUnderWay(folder); }, "the update");
        });
        Launch([&](GameHarness& game) {
            game.Boot();
            SettlePurchases(game);
            EXPECT_EQ(game.Logged("was cut short; it is undone and made again").size(), 1);
            EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency), 250.5 + kCoinsOfThePurse);
            game.Shutdown();
            EXPECT_EQ(SavedVersion(folder), Application::Version());
            EXPECT_EQ(Rows<PurchasedNonConsumableProductDAO>(folder).size(), 1);
            EXPECT_EQ(Rows<ProgressionDao>(folder).at(0).CurrentBattleIndex, 0);
            EXPECT_FALSE(IsUpdateUnderWay(folder));
        });
    }
}

}  // namespace
}  // namespace vellmoor
