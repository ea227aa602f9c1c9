/*
 * Ties one database file to its migration run and opens it on first use. Create starts Migrate and
 * returns without awaiting it; GetDatabase turns ordinary callers away until initialized_ is
 * completed, while migration steps pass isMigration to get in earlier. Both kinds of caller share
 * the one cached database.
 */
#include "storage/database_provider.h"

#include "core/logging/i_logger.h"
#include "platform/records/sql_connection.h"
#include "storage/data_migration.h"
#include "storage/save_files.h"

namespace vellmoor {

Ref<DatabaseProvider> DatabaseProvider::Create(const QString& databaseName, const QString& databasePath,
                                               DataMigrationOptions options, SQLDatabase::Kind kind, bool debugMode) {
    SQLDatabase::DebugMode = debugMode;
    const auto provider = std::make_shared<DatabaseProvider>(databaseName, databasePath, options, kind);
    // Comes after make_shared, because Migrate hands the run a reference to this object.
    provider->Migrate();
    return provider;
}

Task<> DatabaseProvider::Migrate() {
    if (options_ != DataMigrationOptions::Update) initialized_.SetResult();
    try {
        co_await DataMigration::Run(RefTo(this), options_);
    } catch (const DamagedSaveError&) {
        // Said when it was found, and again to whoever asks for the database.
    } catch (const NewerSaveError&) {
        // Said by the loading screen, and again to whoever asks for the database.
    } catch (const std::exception& error) {
        LogError("The data migration of " + databaseName_ + " failed: " + error.what());
    }
    // Reached after a caught failure too; otherwise whoever awaits Initialized would wait for
    // ever.
    initialized_.SetResult();
}

Ref<IDatabase> DatabaseProvider::GetDatabase(bool isMigration) {
    if (!isMigration && !initialized_.IsCompleted()) {
        throw Error("you must finish data migration before requesting database access");
    }
    try {
        // Kept only when opening succeeds, so a call after a failed one tries again.
        if (!database_) database_ = SQLDatabase::Create(databaseName_, databasePath_, kind_);
    } catch (const SqlError& error) {
        const QString advice =
            error.IsNotPermitted() ? " Please look at the file-access permissions of the data folder." : QString();
        throw Error(
            QString("Opening the database failed (%1). The file was left as it is.%2").arg(error.what(), advice));
    }
    return database_;
}

void DatabaseProvider::CloseCachedConnections() {
    // Before the first GetDatabase there is nothing to close, and nothing is opened for it.
    if (database_) database_->CloseConnection();
}

void DatabaseProvider::OpenCachedConnections() {
    if (database_) database_->OpenConnection();
}

}  // namespace vellmoor
