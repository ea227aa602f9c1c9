/*
 * Brings a save file up to the running version. Run compares the versions recorded in the database
 * with the current ones, ApplyFixes runs the registered steps that lie between them, and Record
 * writes the new versions. A copy of the file beside the original marks an update in progress: if
 * it is found at the next start, it is put back before anything else is read.
 */
#include "storage/data_migration.h"

#include "core/build_config.h"
#include "core/logging/i_logger.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "storage/save_files.h"
#include "storage/semantic_version.h"

namespace vellmoor::DataMigration {
namespace {

using Versions = std::vector<DataMigrationDao>;

std::vector<Step> steps;

Versions CurrentVersions() {
    Versions versions{{kApplication, Application::Version()}};
    for (const auto& [package, version] : PackageVersionAccess::Infos()) versions.push_back({package, version});
    return versions;
}

std::optional<SemanticVersion> VersionOf(const QString& package, const Versions& versions) {
    const auto row = std::ranges::find(versions, package, &DataMigrationDao::Package);
    return row == versions.end() ? std::nullopt : std::optional(SemanticVersion(row->Version));
}

// A package without a row counts as version 0, so its steps above 0 and up to the running version
// are all due.
SemanticVersion RecordedVersionOf(const QString& package, const Versions& recorded) {
    return VersionOf(package, recorded).value_or(SemanticVersion("0"));
}

// Packages keep the order in which their first step was registered, and versions rise within each.
// Steps registered as A 2.0, B 1.0, A 1.5 run as A 1.5, A 2.0, B 1.0. Equal versions keep their
// order of registration.
std::vector<Step> StepsInOrder() {
    std::vector<Step> ordered = steps;
    std::ranges::stable_sort(ordered, std::less(), [](const Step& step) {
        return std::pair(std::ranges::find(steps, step.package, &Step::package), SemanticVersion(step.version));
    });
    return ordered;
}

Task<> PutBack(Ref<IDatabase> database, QString path) {
    // The copy is removed only after the rewrite has been awaited; if the rewrite fails, the copy
    // remains for the next start.
    co_await database->RewriteDatabase(ReadWholeFile(BeforeUpdatePath(path)));
    QFile::remove(BeforeUpdatePath(path));
}

// The file as the steps before this one left it is kept beside it while the step runs: the read of the bytes waits
// for their writes.
Task<> RunWhole(Step step, Ref<IDatabaseProvider> provider, Ref<IDatabase> database) {
    const QString path = provider->DatabasePath();
    WriteWholeFile(BeforeUpdatePath(path), co_await database->GetBytes());
    // C++ allows no co_await inside a catch block, so the exception is carried out of it and the
    // copy is put back below.
    std::exception_ptr failure;
    try {
        co_await step.run(provider);
    } catch (...) {
        failure = std::current_exception();
    }
    // The copy stays after a success as well. The next step overwrites it, and Record removes it
    // at the end.
    if (!failure) co_return;
    try {
        std::rethrow_exception(failure);
    } catch (const DamagedSaveError&) {
        // The save has been kept aside for the player to choose: this copy must not come back over a fresh one.
        QFile::remove(BeforeUpdatePath(path));
        throw;
    } catch (...) {
    }
    co_await PutBack(database, path);
    std::rethrow_exception(failure);
}

Task<> ApplyFixes(Ref<IDatabaseProvider> provider, Ref<IDatabase> database, Versions recorded, Versions current) {
    for (const Step& step : StepsInOrder()) {
        if (!step.database.isEmpty() && step.database != provider->DatabaseName()) continue;
        const SemanticVersion version(step.version);
        // A step is due when it is above the recorded version and not above the running one. From
        // 1.2 to 1.4, a step for 1.2 is passed over, 1.3 and 1.4 run, and 1.5 only logs a warning.
        if (version <= RecordedVersionOf(step.package, recorded)) continue;
        const std::optional<SemanticVersion> running = VersionOf(step.package, current);
        if (!running) throw Error("The package " + step.package + " is not in the package version list");
        if (version > *running) {
            LogWarning("Found DataMigrationMethod with version higher than current version\n " + step.name +
                       (step.owner.isEmpty() ? QString() : " in class " + step.owner));
        } else {
            co_await RunWhole(step, provider, database);
        }
    }
}

// The copy goes once the new versions are in the file, and not before.
Task<> Record(Ref<IDatabase> database, QString path, Versions current) {
    database->InsertData(current);
    if (!QFile::exists(BeforeUpdatePath(path))) co_return;
    // Reads the versions back from the database. Unless the application's row shows the running
    // version, the copy stays and the next Run undoes the update.
    const Versions recorded = co_await database->GetTable<DataMigrationDao>();
    const auto application = std::ranges::find(recorded, kApplication, &DataMigrationDao::Package);
    if (application != recorded.end() && application->Version == Application::Version()) {
        QFile::remove(BeforeUpdatePath(path));
    }
}

}  // namespace

QString BeforeUpdatePath(const QString& databasePath) {
    return databasePath + ".before-update";
}

void AddStep(Step step) {
    steps.push_back(std::move(step));
}

Task<> Run(Ref<IDatabaseProvider> provider, DataMigrationOptions options) {
    if (options == DataMigrationOptions::Ignore) co_return;

    const QString path = provider->DatabasePath();
    // Asked before the database is opened, so that a file created by opening it does not count as
    // an old save. A new save runs no steps and only records the versions.
    const bool isNew = !QFile::exists(path);
    const Ref<IDatabase> database = provider->GetDatabase(true);
    const Versions current = CurrentVersions();
    if (!isNew) {
        if (QFile::exists(BeforeUpdatePath(path))) {
            LogWarning("The last update of " + path + " was cut short; it is undone and made again");
            co_await PutBack(database, path);
        }
        // Read after any restore, so that these are the versions of the restored file.
        const Versions recorded = co_await database->GetTable<DataMigrationDao>();
        // The application's version decides alone: if it has not risen, no step runs, even for a
        // package whose own version has. An older application also leaves the recorded versions
        // untouched.
        if (SemanticVersion(Application::Version()) <= RecordedVersionOf(kApplication, recorded)) co_return;
        if (options == DataMigrationOptions::Update) co_await ApplyFixes(provider, database, recorded, current);
    }
    co_await Record(database, path, current);
}

}  // namespace vellmoor::DataMigration
