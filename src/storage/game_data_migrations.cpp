/*
 * Registers the steps that bring the cloud save up to versions 1.3.1 to 2.0.0: they clear a stored
 * run, bring in tutorial flags, credits and purchases, write a backup and set unlock flags. While
 * the program's globals are initialized, kVersionsAdded makes one DataMigration step of each
 * version's list of sub-steps. When a step runs, RunVersion awaits its sub-steps in order on one
 * database. The steps for 1.6.0 and 1.8.0 also read the older device database, so
 * SetLocalProviderForCloudMigration must be called before they run.
 */
#include "storage/game_data_migrations.h"

#include "core/logging/i_logger.h"
#include "economy/credits.h"
#include "offers/purchases/purchase_rows.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "quests/tutorial/tutorial_dao.h"
#include "quests/tutorial/tutorial_key.h"
#include "run/character_campaign_progression_dao.h"
#include "run/progression_dao.h"
#include "storage/data_migration.h"
#include "storage/error_history.h"

namespace vellmoor::Migrations {
namespace {

// The source of the credits and purchases to copy. Null until it is set, and
// GetMigrationLocalDatabase throws while it is.
Ref<IDatabaseProvider> localDatabaseProvider;

constexpr int kCreditAttempts = 10;
// As close as a balance kept in single precision could come.
constexpr double kCreditTolerance = 0.01f;

// The run that an older version stored cannot be carried on by this one: its place and hit points are cleared.
Task<> ClearExistingRun(Ref<IDatabase> database, QString version) {
    Log(version, "Erase Run Started");
    std::vector<ProgressionDao> rows = co_await database->GetTable<ProgressionDao>();
    if (rows.empty()) {
        Log(version, "No ProgressionDao data to be modified");
        co_return;
    }
    // Only the last row is changed, and the check above matters because back() of an empty vector
    // is undefined. Both fields get fixed values, so a second run writes the same row again.
    ProgressionDao& last = rows.back();
    last.CurrentBattleIndex = 0;
    last.CurrentPlayerHP = 0;
    database->InsertData(last);
    Log(version, "Erase Run Ended");
}

// Any value but 0 counts as seen. The flag is stored under the text of the new key that GetNew
// finds for the old one; for a 0 no row is written at all, not even one that says unseen.
void SaveIfSeen(const Ref<IDatabase>& database, const QString& version, const QString& oldKey) {
    if (Preferences::GetInt(oldKey) == 0) return Log(version, "<color=cyan>NOT migrating " + oldKey + "</color>");
    Log(version, "<color=green>Migrating " + oldKey + "</color>");
    database->InsertData(TutorialDao{TutorialKeySave::SaveString(OldTutorialKeys::GetNew(oldKey)), true});
}

// The flags that versions before 1.6.0 kept in the preferences, which stay where they are.
Task<> PreferencesTutorialMigration(Ref<IDatabase> database, QString version) {
    Log(version, "Tutorial Migration Started");
    for (const QString& oldKey : OldTutorialKeys::All()) SaveIfSeen(database, version, oldKey);
    Log(version, "Tutorial Migration Ended");
    // Nothing above is awaited, so this is what makes the function a coroutine that can return a
    // Task.
    co_return;
}

// The margin is absolute, whatever the size of the balance: 50 matches 50.005 but not 50.02.
bool IsClose(double local, double synced) {
    return std::abs(synced - local) <= kCreditTolerance;
}

// Looks up each given balance in the save and stops at the first that is missing or too far off.
// Rows that only the save has are not looked at, and an empty list counts as equal.
Task<bool> IsLocalAndCloudCreditsEqual(Ref<IDatabase> database, std::vector<CreditsDAO> local) {
    for (const CreditsDAO& row : local) {
        const std::vector<CreditsDAO> synced =
            co_await database->ReadQuery<CreditsDAO>("SELECT * FROM CreditsDAO WHERE CreditId = ?", {row.CreditId});
        if (synced.empty() || !IsClose(row.CreditValue, synced.front().CreditValue)) co_return false;
    }
    co_return true;
}

// Puts the balances in one line, each followed by a comma: A at 5 and B at 7 give "A=5,B=7,".
QString GenerateCreditMigrationErrorData(const std::vector<CreditsDAO>& local) {
    QString data;
    for (const CreditsDAO& row : local) data += row.CreditId + '=' + QString::number(row.CreditValue) + ',';
    return data;
}

Task<> TryMigrateCreditsToCloudUntilSuccess(Ref<IDatabase> database, QString version, std::vector<CreditsDAO> local) {
    for (int attempt = 1; attempt <= kCreditAttempts; ++attempt) {
        Log(version,
            "<color=yellow>Starting attempt " + QString("%1/%2").arg(attempt).arg(kCreditAttempts) + "</color>");
        // Each attempt writes all the given rows again, also those that already matched, since the
        // check tells only whether the whole list arrived.
        for (const CreditsDAO& row : local) {
            Log(version, QString("Migrating <color=green>%1</color>: %2").arg(row.CreditId).arg(row.CreditValue));
            database->InsertData(row);
        }
        co_await Seconds(0.1);
        if (co_await IsLocalAndCloudCreditsEqual(database, local)) {
            Log(version, "<color=green>All Local Credits Migrated Successfully</color>");
            co_return;
        }
        Log(version, "<color=red>An error occurred. Credits on local and cloud doesn't Match</color>");
    }
    Log(version, "<color=red>Multiple errors occurred. Migration Failed</color>");
    LeaveBreadcrumb(QString("Error Migrating Credits To Cloud Database. Credits Still not synced after %1 attempts.")
                        .arg(kCreditAttempts));
    const QString data = GenerateCreditMigrationErrorData(local);
    Log(version, "ErrorHistory Data: \n " + data);
    // The balances are kept in the save itself, so that they can still be read there. The database
    // is passed on so that the row goes into the file being migrated and not to GameDatabase().
    // Returning normally after this lets the step go on to its end as one that succeeded.
    co_await ErrorHistoryRegister::Register("Credits to Cloud Migration Failed", data, database);
}

// Balances that versions before 1.6.0 kept on the device. Only those that the save has no row of yet are copied: a row
// that is there was copied by a run that failed later on, and may hold what the player has earned since.
Task<> CreditsToCloudMigration(Ref<IDatabase> database, QString version) {
    Log(version, "Credits To Cloud Migration Started");
    std::vector<CreditsDAO> local = co_await GetMigrationLocalDatabase()->GetTable<CreditsDAO>();
    const std::vector<CreditsDAO> synced = co_await database->GetTable<CreditsDAO>();
    // With A and B on the device and A already in the save, only B is left to copy. The filter
    // must come before the copying, which would otherwise put the old balance of A over the
    // present one.
    std::erase_if(local, [&](const CreditsDAO& row) {
        return std::ranges::find(synced, row.CreditId, &CreditsDAO::CreditId) != synced.end();
    });
    if (local.empty()) {
        Log(version, "No Credits on local to migration");
    } else {
        co_await TryMigrateCreditsToCloudUntilSuccess(database, version, std::move(local));
    }
    Log(version, "Credits To Cloud Migration Ended");
}

// Purchases that versions before 1.8.0 kept on the device; the receipts are not logged.
template <Record T>
Task<> CopyToCloud(Ref<IDatabase> database, QString version, QString name) {
    LogStarted(version, name);
    // The rows are copied as they are and stay on the device too. T needs a StoreSpecificId, the
    // one field that goes to the log.
    for (const T& row : co_await GetMigrationLocalDatabase()->GetTable<T>()) {
        Log(version, "Migrating id " + row.StoreSpecificId);
        database->InsertData(row);
    }
    LogEnded(version, name);
}

Task<> IAPStoreIncompletePurchasesToCloudMigration(Ref<IDatabase> database, QString version) {
    return CopyToCloud<IncompletePurchaseDAO>(database, version, "IAPStore IncompletePurchases To Cloud");
}

Task<> IAPStorePurchasedNonConsumableToCloudMigration(Ref<IDatabase> database, QString version) {
    return CopyToCloud<PurchasedNonConsumableProductDAO>(database, version, "IAPStore PurchasedNonConsumable To Cloud");
}

// The save as the steps before it left it, which is what the read of the bytes waits for.
Task<> BackupCloudDatabaseMigration(Ref<IDatabase> database, QString version) {
    const QString name = "Backup CloudDatabase";
    LogStarted(version, name);
    // This sub-step is the last of 1.8.0, so the copy already holds the purchases and the cleared
    // run.
    WriteWholeFile(Application::DataFolder() + '/' + kBackupFileName, co_await database->GetBytes());
    LogEnded(version, name);
}

// Gives a pointer into `rows`, or null when the character has no row. The vector must outlive the
// pointer and must not change while it is in use.
const CharacterCampaignProgressionDao* TryGetCharacterDao(const std::vector<CharacterCampaignProgressionDao>& rows,
                                                          Character character) {
    const auto row =
        std::ranges::find(rows, static_cast<int>(character), &CharacterCampaignProgressionDao::CharacterId);
    return row == rows.end() ? nullptr : &*row;
}

void MigrateSwordsmanData(const Ref<IDatabase>& database, const QString& version,
                          const CharacterCampaignProgressionDao* swordsman) {
    // A hero without a row gets none here; the migration changes only rows that exist.
    if (!swordsman) return;
    CharacterCampaignProgressionDao row = *swordsman;
    row.IsVisualUnlocked = true;
    Log(version, "Migrating Swordsman visual lock boolean");
    database->InsertData(row);
}

// A witch that was unlocked has been shown too; one that the swordsman's progress has earned becomes unlocked, and is
// shown as new.
void MigrateWitchData(const Ref<IDatabase>& database, const QString& version,
                      const CharacterCampaignProgressionDao* swordsman, const CharacterCampaignProgressionDao* witch) {
    if (!witch) return;
    CharacterCampaignProgressionDao row = *witch;
    // Tested first, so a witch who was already unlocked is marked as shown whatever the swordsman
    // has reached.
    if (row.IsUnlocked) {
        row.IsVisualUnlocked = true;
        Log(version, "Migrating Witch visual lock boolean");
    } else if (swordsman && swordsman->HighestWorldReached > 2) {
        // A highest world of 3 is enough and 2 is not. IsVisualUnlocked is left alone, as it is
        // what tells that the unlock has been shown.
        row.IsUnlocked = true;
        Log(version, "Migrating Witch logic lock boolean");
    } else {
        // Neither unlocked nor earned, so the row stays as it is and is not written.
        return;
    }
    database->InsertData(row);
}

// Version 2.0.0 told a hero's unlock apart from the moment that it is shown.
Task<> HeroUnlockMigration(Ref<IDatabase> database, QString version) {
    const QString name = "Migrating hero unlock new boolean variables";
    LogStarted(version, name);
    const auto rows = co_await database->GetTable<CharacterCampaignProgressionDao>();
    if (rows.empty()) {
        Log(version, "No CharacterCampaignProgressionDao data to be modified");
    } else {
        // Looked up once for two uses: his own row is updated, and his progress decides about the
        // witch. Null is passed on when he has no row, and then he earns her nothing.
        const auto* swordsman = TryGetCharacterDao(rows, Character::Swordsman);
        MigrateSwordsmanData(database, version, swordsman);
        MigrateWitchData(database, version, swordsman, TryGetCharacterDao(rows, Character::Witch));
    }
    LogEnded(version, name);
}

// A player who has seen the inventory's tutorial after a battle needs no store tutorial after one.
Task<> StoreTutorialMigration(Ref<IDatabase> database, QString version) {
    const QString name = "Tutorial Migration Started";
    LogStarted(version, name);
    const QString fromCombat = EnumName(TutorialKey::InventoryFromCombat);
    // The writes of earlier steps come before this read, so a flag that the 1.6.0 step has just
    // brought over from the preferences counts too.
    const auto rows = co_await database->GetTable<TutorialDao>();
    // A row for the key is not enough, as it may be stored with Seen false.
    const bool hasSeen = std::ranges::any_of(rows, [&](const TutorialDao& row) {
        return row.Seen && row.TutorialKey == TutorialKeySave::SaveString(TutorialKey::InventoryFromCombat);
    });
    if (hasSeen) {
        Log(version, "Migrating " + fromCombat);
        database->InsertData(TutorialDao{TutorialKeySave::SaveString(TutorialKey::StoreFromCombat), true});
    } else {
        Log(version, "NOT migrating " + fromCombat);
    }
    LogEnded(version, "Tutorial Migration Ended");
}

using SubStep = Task<> (*)(Ref<IDatabase>, QString);

// Each sub-step is awaited before the next; their writes are queued, and run in that order before any later read.
Task<> RunVersion(Ref<IDatabaseProvider> provider, QString version, std::vector<SubStep> subSteps) {
    // Asks as a migration, because DatabaseProvider refuses other callers until the run is over.
    const Ref<IDatabase> database = provider->GetDatabase(true);
    // A sub-step that throws ends the loop, so those after it do not run and the whole step fails.
    for (const SubStep subStep : subSteps) co_await subStep(database, version);
}

// A version's step, as the method of its own class.
void AddVersion(const QString& owner, const QString& name, const QString& version, std::vector<SubStep> subSteps) {
    // The package is left at its default, the application itself. The lambda is no coroutine: it
    // passes copies of `version` and `subSteps` to RunVersion, whose frame keeps them through its
    // waits. The database name must match the one that DatabaseService gives the save, and it
    // keeps these steps from running on any other database.
    DataMigration::AddStep(
        {.name = name,
         .version = version,
         .run = [version, subSteps](
                    Ref<IDatabaseProvider> provider) { return RunVersion(std::move(provider), version, subSteps); },
         .database = "CloudDatabase",
         .owner = "Vellmoor.DataMigrations." + owner});
}

// The constant exists for its initializer, which runs once as the program starts and so adds the
// steps before a save can be opened. The order inside each list matters: the backup, for one, must
// follow the sub-steps whose writes it is to hold.
const bool kVersionsAdded = [] {
    AddVersion("Migrations1Dot3", "Version1dot3dot1Migrations", "1.3.1", {ClearExistingRun});
    AddVersion("Migrations1Dot4", "Version1dot4Migrations", "1.4", {ClearExistingRun});
    AddVersion("Migrations1Dot6", "Version1dot6Migrations", "1.6.0",
               {PreferencesTutorialMigration, CreditsToCloudMigration});
    AddVersion("Migrations1Dot8", "Version1dot8Migrations", "1.8.0",
               {IAPStoreIncompletePurchasesToCloudMigration, IAPStorePurchasedNonConsumableToCloudMigration,
                ClearExistingRun, BackupCloudDatabaseMigration});
    AddVersion("Migrations2Dot0", "Version2dot0Migrations", "2.0.0", {HeroUnlockMigration, StoreTutorialMigration});
    return true;
}();

}  // namespace

void SetLocalProviderForCloudMigration(Ref<IDatabaseProvider> provider) {
    localDatabaseProvider = std::move(provider);
}

// Asks as a migration too, so the device database can be read whether or not its own run has
// ended. Without a provider the Error fails the step that needed it.
Ref<IDatabase> GetMigrationLocalDatabase() {
    if (!localDatabaseProvider) {
        throw Error("Local Database Provider should be set before starting any Cloud Database Migration!");
    }
    return localDatabaseProvider->GetDatabase(true);
}

// Like the other log helpers here, it writes nothing outside a development build.
void LogStarted(const QString& version, const QString& name) {
    if (Application::IsDevelopmentBuild())
        LogInfo("<color=cyan>Migration " + version + " Started: " + name + "</color>");
}

void LogEnded(const QString& version, const QString& name) {
    if (Application::IsDevelopmentBuild())
        LogInfo("<color=green>Migration " + version + " Ended: " + name + "</color>");
}

void Log(const QString& version, const QString& message) {
    if (Application::IsDevelopmentBuild()) LogInfo("<color=yellow>Migration " + version + "</color>: " + message);
}

// The qualified call is needed because this function hides the one of the enclosing namespace,
// which takes the finished text alone.
void LogError(const QString& version, const QString& message) {
    if (Application::IsDevelopmentBuild())
        vellmoor::LogError("<color=red>Migration " + version + " Error!</color>: " + message);
}

}  // namespace vellmoor::Migrations
