/*
 * Gives the game its save through a provider that Create has already waited for.
 */
#pragma once

#include "storage/i_database_service.h"

namespace vellmoor {

class DatabaseService : public IDatabaseService {
public:
    // Opens the save and migrates it.
    static Task<Ref<DatabaseService>> Create();

    // Expects a provider that is ready, as nothing here awaits Initialized.
    explicit DatabaseService(Ref<IDatabaseProvider> provider) : provider_(std::move(provider)) {}

    Ref<IDatabase> GetDatabase() const override { return provider_->GetDatabase(); }
    Ref<IDatabaseProvider> GetDatabaseProvider() const override { return provider_; }

private:
    // Logs and drops an update whose Type is not `table`.
    Task<> Update(const TableSchema& table, const DatabaseUpdateData& updateData, IDatabase& database) override;

    Ref<IDatabaseProvider> provider_;
};

}  // namespace vellmoor
