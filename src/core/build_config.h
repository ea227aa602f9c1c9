#pragma once

#include <optional>
#include <vector>

#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(BuildEnvironment, Dev, Prod);

// What differs from build to build. The identifiers and keys are lines of settings.ini.
struct BuildConfig {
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
