#pragma once

#include "storage/i_database.h"

namespace vellmoor {

enum class DataMigrationOptions { Ignore, OnlyRegisterVersion, Update };

// Stands for one named database file, and hands out its one database once the migrations have run.
class IDatabaseProvider : public Service {
public:
    // Before `Initialized` has completed only a migration may ask.
    virtual Ref<IDatabase> GetDatabase(bool isMigration = false) = 0;
    virtual QString DatabaseName() const = 0;
    virtual QString DatabasePath() const = 0;
    virtual void CloseCachedConnections() = 0;
    virtual void OpenCachedConnections() = 0;
    virtual Task<> Initialized() const = 0;
    virtual DataMigrationOptions MigrationOptions() const = 0;
};

}  // namespace vellmoor
