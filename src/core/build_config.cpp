/*
 * Gathers the settings that vary by build, and tells which version a listed package has. The
 * settings are read on first use, while the versions stand in the code. Callers get a copy of the
 * BuildConfig, so changing it affects nobody else.
 */
#include "core/build_config.h"

#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/error.h"

namespace vellmoor {

BuildConfig BuildConfig::Get() {
    static std::optional<BuildConfig> buildConfig;
    if (buildConfig) return *buildConfig;
    try {
        // The optional is filled only after all settings have been read, so a failed call leaves
        // it empty and the next one tries again.
        buildConfig = BuildConfig{
            .Environment = Application::IsDevelopmentBuild() ? BuildEnvironment::Dev : BuildEnvironment::Prod,
            .MediatorInterstitialUnitId = Settings::Text("ads/interstitial_unit_id"),
            .MediatorRewardedUnitId = Settings::Text("ads/rewarded_unit_id"),
            .AttributionSdkKey = Settings::Text("keys/attribution_key"),
            .AttributionSdkSecret = Settings::Text("keys/attribution_secret")};
    } catch (const Error&) {
        throw Error("Could not find any BuildConfig. Create a config asset at the resources folder.");
    }
    return *buildConfig;
}

const std::vector<PackageVersionInfo>& PackageVersionAccess::Infos() {
    static const std::vector<PackageVersionInfo> infos{{"com.halvikgames.offer-bundles", "1.0.0"}};
    return infos;
}

// The name must match in full; an unlisted package gives nullopt.
std::optional<QString> PackageVersionAccess::GetVersionForPackage(const QString& packageName) {
    const auto info = std::ranges::find(Infos(), packageName, &PackageVersionInfo::PackageName);
    return info == Infos().end() ? std::nullopt : std::optional(info->PackageVersion);
}

}  // namespace vellmoor
