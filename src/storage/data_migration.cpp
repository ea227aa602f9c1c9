#include "storage/data_migration.h"

#include "core/build_config.h"
#include "core/logging/i_logger.h"
#include "platform/system/application.h"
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

SemanticVersion RecordedVersionOf(const QString& package, const Versions& recorded) {
    return VersionOf(package, recorded).value_or(SemanticVersion("0"));
}

std::vector<Step> StepsInOrder() {
    std::vector<Step> ordered = steps;
    std::ranges::stable_sort(ordered, std::less(), [](const Step& step) {
        return std::pair(std::ranges::find(steps, step.package, &Step::package), SemanticVersion(step.version));
    });
    return ordered;
}

Task<> ApplyFixes(Ref<IDatabaseProvider> provider, Versions recorded, Versions current) {
    for (const Step& step : StepsInOrder()) {
        const SemanticVersion version(step.version);
        if (version <= RecordedVersionOf(step.package, recorded)) continue;
        const std::optional<SemanticVersion> running = VersionOf(step.package, current);
        if (!running) throw Error("The package " + step.package + " is not in the package version list");
        if (version > *running) {
            LogWarning("Found DataMigrationMethod with version higher than current version\n " + step.name);
        } else {
            co_await step.run(provider);
        }
    }
}

}  // namespace

void AddStep(Step step) {
    steps.push_back(std::move(step));
}

Task<> Run(Ref<IDatabaseProvider> provider, DataMigrationOptions options) {
    if (options == DataMigrationOptions::Ignore) co_return;

    const bool isNew = !QFile::exists(provider->DatabasePath());
    const Ref<IDatabase> database = provider->GetDatabase(true);
    const Versions current = CurrentVersions();
    if (!isNew) {
        const Versions recorded = co_await database->GetTable<DataMigrationDao>();
        if (SemanticVersion(Application::Version()) <= RecordedVersionOf(kApplication, recorded)) co_return;
        if (options == DataMigrationOptions::Update) co_await ApplyFixes(provider, recorded, current);
    }
    database->InsertData(current);
}

}  // namespace vellmoor::DataMigration
