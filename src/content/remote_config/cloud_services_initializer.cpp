#include "content/remote_config/cloud_services_initializer.h"

#include "platform/services/cloud_sdk.h"
#include "platform/system/log.h"

namespace vellmoor {

Task<bool> CloudServicesInitializer::CheckCloudDependencies() {
    static bool areDependenciesInitialized = false;
    if (areDependenciesInitialized) co_return true;

    Log::Info("[CloudServices] Checking the dependencies");
    if (co_await CloudSdk::CheckDependencies() == DependencyStatus::Available) {
        Log::Info("[CloudServices] The dependencies are fine");
    } else {
        Log::Info("[CloudServices] The dependencies are not fine, fixing them");
        co_await CloudSdk::FixDependencies();
        const DependencyStatus status = co_await CloudSdk::CheckDependencies();
        if (status != DependencyStatus::Available) {
            Log::Error("[CloudServices] Could not resolve all dependencies: " + EnumName(status));
            co_return false;
        }
        Log::Info("[CloudServices] All dependencies are resolved");
    }
    areDependenciesInitialized = true;
    co_return true;
}

}  // namespace vellmoor
