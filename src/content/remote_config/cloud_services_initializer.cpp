/*
 * Checks that the cloud SDK's dependencies are available, tries one repair if they are not, and
 * reports whether they can be used.
 */
#include "content/remote_config/cloud_services_initializer.h"

#include "core/logging/i_logger.h"
#include "platform/services/cloud_sdk.h"

namespace vellmoor {

Task<bool> CloudServicesInitializer::CheckCloudDependencies() {
    // Shared by all callers for the life of the process. Only success is remembered, so a call
    // after a failure checks again.
    static bool areDependenciesInitialized = false;
    if (areDependenciesInitialized) co_return true;

    LogInfo("[CloudServices] Checking the dependencies");
    if (co_await CloudSdk::CheckDependencies() == DependencyStatus::Available) {
        LogInfo("[CloudServices] The dependencies are fine");
    } else {
        LogInfo("[CloudServices] The dependencies are not fine, fixing them");
        co_await CloudSdk::FixDependencies();
        // The repair's own outcome is not looked at; this second check decides.
        const DependencyStatus status = co_await CloudSdk::CheckDependencies();
        if (status != DependencyStatus::Available) {
            LogError("[CloudServices] Could not resolve all dependencies: " + EnumName(status));
            co_return false;
        }
        LogInfo("[CloudServices] All dependencies are resolved");
    }
    areDependenciesInitialized = true;
    co_return true;
}

}  // namespace vellmoor
