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
};

// Steps are added before the save is opened. Packages, and the steps of one version, run in the order of adding.
void AddStep(Step step);

Task<> Run(Ref<IDatabaseProvider> provider, DataMigrationOptions options);

}  // namespace DataMigration
}  // namespace vellmoor
