#include "storage/database_provider.h"

#include "core/logging/i_logger.h"
#include "storage/data_migration.h"
#include "storage/sql_database.h"

namespace vellmoor {

Ref<DatabaseProvider> DatabaseProvider::Create(const QString& databaseName, const QString& databasePath,
                                               DataMigrationOptions options, bool debugMode) {
    SQLDatabase::DebugMode = debugMode;
    const auto provider = std::make_shared<DatabaseProvider>(databaseName, databasePath, options);
    provider->Migrate();
    return provider;
}

Task<> DatabaseProvider::Migrate() {
    if (options_ != DataMigrationOptions::Update) initialized_.SetResult();
    try {
        co_await DataMigration::Run(RefTo(this), options_);
    } catch (const std::exception& error) {
        LogError("The data migration of " + databaseName_ + " failed: " + error.what());
    }
    initialized_.SetResult();
}

Ref<IDatabase> DatabaseProvider::GetDatabase(bool isMigration) {
    if (!isMigration && !initialized_.IsCompleted()) {
        throw Error("you must finish data migration before requesting database access");
    }
    try {
        if (!database_) database_ = SQLDatabase::Create(databaseName_, databasePath_);
    } catch (const Error& error) {
        throw Error(QString("Creating or loading the database failed (%1). The file was left as it is. Please look at "
                            "the file-access permissions of the data folder.")
                        .arg(error.what()));
    }
    return database_;
}

void DatabaseProvider::CloseCachedConnections() {
    if (database_) database_->CloseConnection();
}

void DatabaseProvider::OpenCachedConnections() {
    if (database_) database_->OpenConnection();
}

}  // namespace vellmoor
