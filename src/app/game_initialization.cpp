/*
 * Runs start-up from the cloud check to the point where the game counts as initialized, with the
 * packages filling the bar from 0 to 0.5 and the game's services from 0.5 to 1. A failed cloud
 * check is only logged, but an exception from either phase leaves Run at once, so IsInitialized is
 * not set.
 */
#include "app/game_initialization.h"

#include "app/loading_performance_tracker.h"
#include "content/remote_config/cloud_services_initializer.h"
#include "core/logging/i_logger.h"
#include "platform/system/application.h"

namespace vellmoor {

Task<> GameInitialization::Run() {
    LoadingPerformanceTracker performance;
    performance.RegisterLoadingStart();
    UpdateLoadingProgress(0);
    if (!co_await CloudServicesInitializer::CheckCloudDependencies())
        LogError("Initializing the cloud services failed");
    performance.RegisterHvServicesInitializationStart();
    co_await InitializeHVServices();
    UpdateLoadingProgress(0.5f);
    performance.RegisterGameServicesInitializationStart();
    co_await InitializeGameServices();
    UpdateLoadingProgress(1);
    performance.RegisterLoadingEnd();
    performance.LogLoadingPerformanceResults();
    // Set last, because the back action pushed in the package phase does nothing until this is
    // true.
    IsInitialized = true;
}

void GameInitialization::UpdateLoadingProgress(float progress) {
    LoadingProgress = progress;
    LoadingProgressAction(progress);
    // In a release build 0.525 is shown as "52.5%".
    if (!Application::IsDevelopmentBuild()) ShowLoadingText(QString::number(progress * 100, 'f', 1) + '%');
}

void GameInitialization::UpdateLoadingText(const QString& text) {
    if (Application::IsDevelopmentBuild()) ShowLoadingText(text);
}

void GameInitialization::ShowLoadingText(const QString& text) {
    LoadingText = text;
    LoadingTextAction(text);
}

void GameInitialization::BeginStep(float progress, const QString& text) {
    UpdateLoadingProgress(progress);
    UpdateLoadingText(text);
}

}  // namespace vellmoor
