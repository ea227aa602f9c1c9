#pragma once

#include <optional>
#include <vector>

#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(BuildEnvironment, Dev, Prod);

// What differs from build to build. The identifiers and keys are lines of the settings.ini that the build ships; the
// rest of what a build is made with belongs to the build, not to the running game.
struct BuildConfig {
    // Read once, and kept for the rest of the run. A build that ships without them is an Error each time it is asked.
    static BuildConfig Get();

    BuildEnvironment Environment;
    QString MediatorInterstitialUnitId;
    QString MediatorRewardedUnitId;
    QString AttributionSdkKey;
    QString AttributionSdkSecret;
};

struct PackageVersionInfo {
    QString PackageName;
    QString PackageVersion;
};

// The versions of the packages that migrate saved data of their own.
namespace PackageVersionAccess {

const std::vector<PackageVersionInfo>& Infos();
std::optional<QString> GetVersionForPackage(const QString& packageName);

}  // namespace PackageVersionAccess

}  // namespace vellmoor
