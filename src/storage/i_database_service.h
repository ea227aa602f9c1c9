#pragma once

#include "core/game_services.h"
#include "storage/i_database_provider.h"
#include "storage/sql_queries.h"

namespace vellmoor {

// The player's save: the database that travels with the cloud save.
class IDatabaseService : public Service {
public:
    virtual Ref<IDatabase> GetDatabase() const = 0;
    virtual Ref<IDatabaseProvider> GetDatabaseProvider() const = 0;

    // Queues the update, on the save unless another database is given.
    template <Record T>
    Task<> RunUpdate(const DatabaseUpdateData& updateData, const Ref<IDatabase>& database = nullptr) {
        return Update(SchemaOf<T>(), updateData, database ? *database : *GetDatabase());
    }

private:
    virtual Task<> Update(const TableSchema& table, const DatabaseUpdateData& updateData, IDatabase& database) = 0;
};

// Short for the save's database: `GameDatabase()->InsertData(row)`.
inline Ref<IDatabase> GameDatabase() {
    return Get<IDatabaseService>()->GetDatabase();
}

// Short for `RunUpdate` on the save, with the arguments of `DatabaseUpdateData::Create`:
// `UpdateColumn<HeroDao>("Id", id, "Level", 3)`.
template <Record T, class... Arguments>
Task<> UpdateColumn(const Arguments&... arguments) {
    return Get<IDatabaseService>()->RunUpdate<T>(DatabaseUpdateData::Create<T>(arguments...));
}

}  // namespace vellmoor
