/*
 * Builds the save file paths from the application's data folder on each call, and wraps two device
 * queries for the rest of the game.
 */
#include "core/constants/game_constants.h"

#include "core/logging/i_logger.h"
#include "platform/services/device.h"
#include "platform/system/application.h"

namespace vellmoor {

QString GameConstants::Persistence::LocalDatabasePath() {
    return Application::DataFolder() + "/LocalData.db";
}

QString GameConstants::Persistence::CloudDatabasePath() {
    return Application::DataFolder() + "/CloudData.db";
}

QStringList GameConstants::Persistence::SavePaths() {
    // The order matters to callers: the cloud save comes before the local one.
    return {CloudDatabasePath(), LocalDatabasePath()};
}

bool GameConstants::System::IsInternetReachable() {
    if (Device::HasNetwork()) return true;
    // Without a tag, this line bypasses the switches of the logger configuration.
    LogInfo("Internet Not Reachable");
    return false;
}

void GameConstants::System::Cleanup() {
    Device::ReleaseUnusedMemory();
}

}  // namespace vellmoor
