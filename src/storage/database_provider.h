/*
 * Declares the provider that joins a database file, its migration run and the database object that
 * its callers share. Create is the way in, since it also starts the run.
 */
#pragma once

#include "storage/i_database_provider.h"
#include "storage/sql_database.h"

namespace vellmoor {

class DatabaseProvider : public IDatabaseProvider {
public:
    // Starts the migration run. Only with `Update` does `Initialized` wait for it.
    static Ref<DatabaseProvider> Create(const QString& databaseName, const QString& databasePath,
                                        DataMigrationOptions options, SQLDatabase::Kind kind = SQLDatabase::Kind::Save,
                                        bool debugMode = false);

    // Only stores the values: an object built without Create has no run under way, and nothing
    // completes initialized_.
    DatabaseProvider(QString databaseName, QString databasePath, DataMigrationOptions options, SQLDatabase::Kind kind)
        : databaseName_(std::move(databaseName)),
          databasePath_(std::move(databasePath)),
          options_(options),
          kind_(kind) {}

    Ref<IDatabase> GetDatabase(bool isMigration = false) override;
    QString DatabaseName() const override { return databaseName_; }
    QString DatabasePath() const override { return databasePath_; }
    void CloseCachedConnections() override;
    void OpenCachedConnections() override;
    Task<> Initialized() const override { return initialized_.AsTask(); }
    DataMigrationOptions MigrationOptions() const override { return options_; }

private:
    Task<> Migrate();

    QString databaseName_;
    QString databasePath_;
    DataMigrationOptions options_;
    SQLDatabase::Kind kind_;
    // Completed before the run unless the option is Update, and otherwise at the run's end.
    TaskSource<> initialized_;
    // Null until a GetDatabase succeeds; later calls give the same object.
    Ref<SQLDatabase> database_;
};

}  // namespace vellmoor
