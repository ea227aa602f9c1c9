#include "storage/database_service.h"

#include "platform/system/application.h"
#include "platform/system/log.h"
#include "storage/database_provider.h"
#include "storage/database_with_metadata.h"

namespace vellmoor {

Task<Ref<DatabaseService>> DatabaseService::Create() {
    const auto file = DatabaseProvider::Create("CloudDatabase", Application::DataFolder() + "/CloudData.db",
                                               DataMigrationOptions::Update);
    co_return std::make_shared<DatabaseService>(co_await DatabaseWithMetadataProvider::Create(file));
}

Task<> DatabaseService::Update(const TableSchema& table, const DatabaseUpdateData& updateData, IDatabase& database) {
    if (&table != updateData.Type) {
        Log::Error("RunUpdateQuery generic and UpdateData Types are different. Generic: " + table.name +
                   " | UpdateData: " + updateData.Type->name);
        return {};
    }
    const SqlQuery query = updateData.GetQuery();
    return database.Write({DatabaseWrite::Kind::Query, &table, {}, query});
}

}  // namespace vellmoor
