/*
 * Opens the cloud save, migrated and with its metadata, and passes update queries on to a database
 * once their table has been checked.
 */
#include "storage/database_service.h"

#include "core/constants/game_constants.h"
#include "core/logging/verbose_log.h"
#include "storage/database_provider.h"
#include "storage/database_with_metadata.h"

namespace vellmoor {

Task<Ref<DatabaseService>> DatabaseService::Create() {
    // The steps for the save are bound to this exact name; under another one they would not apply.
    const auto file = DatabaseProvider::Create("CloudDatabase", GameConstants::Persistence::CloudDatabasePath(),
                                               DataMigrationOptions::Update);
    co_return std::make_shared<DatabaseService>(co_await DatabaseWithMetadataProvider::Create(file));
}

Task<> DatabaseService::Update(const TableSchema& table, const DatabaseUpdateData& updateData, IDatabase& database) {
    // Schemas are compared by address, not by content. A mismatch is logged and nothing is
    // written, but the caller gets no error.
    if (&table != updateData.Type) {
        LogError(LoggerTags::Database, "RunUpdateQuery generic and UpdateData Types are different. Generic: " +
                                           table.name + " | UpdateData: " + updateData.Type->name);
        return {};
    }
    const SqlQuery query = updateData.GetQuery();
    VerboseLog::TryLog(VerboseLoggingGroup::Database, LoggerTags::Database, query.text);
    return database.Write({DatabaseWrite::Kind::Query, &table, {}, query});
}

}  // namespace vellmoor
