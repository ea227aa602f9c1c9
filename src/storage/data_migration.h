#pragma once

#include "storage/i_database_provider.h"

namespace vellmoor {

// The version of the game, or of one of its packages, that last wrote the file.
struct DataMigrationDao {
    QString Package;
    QString Version;
    RECORD(DataMigrationDao, Package, Version)
    PRIMARY_KEY(Package)
};

// Brings a file written by an older game up to date, by the steps that lie between the two versions.
namespace DataMigration {

inline constexpr auto kApplication = "Application";

// A run that fails starts over at the next launch, so a step must bear running twice.
struct Step {
    QString name;
    QString version;
    std::function<Task<>(Ref<IDatabaseProvider>)> run;
    QString package = kApplication;
    // The name of the one database that it is for; any database when empty.
    QString database;
    // The full name of the class that the step belongs to, for the log.
    QString owner;
};

// Steps are added before the save is opened. Packages, and the steps of one version, run in the order of adding.
void AddStep(Step step);

// Each step is made whole or not at all: the file as it was before the step is kept beside it, as NAME.before-update,
// until the next step or the new versions are in, and put back when the step fails, or at the next start when the run
// was cut short. The steps that came before a failed one stay, and all of them run again at the next start.
Task<> Run(Ref<IDatabaseProvider> provider, DataMigrationOptions options);

QString BeforeUpdatePath(const QString& databasePath);

}  // namespace DataMigration
}  // namespace vellmoor
