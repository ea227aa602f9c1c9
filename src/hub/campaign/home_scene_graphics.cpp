/*
 * Logs the start-up flag when the view is created and when it is first enabled.
 */
#include "hub/campaign/home_scene_graphics.h"

#include "core/logging/i_logger.h"
#include "core/startup_state.h"
#include "platform/text/format.h"

namespace vellmoor {
namespace {

void LogStartupState() {
    LogError(LoggerTags::UI, Format("isInitialized: {0}", StartupState::IsInitialized));
}

}  // namespace

void HomeSceneGraphics::OnCreate() {
    LogStartupState();
}

void HomeSceneGraphics::OnEnable() {
    // The exchange returns the former value, so later enablings log nothing.
    if (!std::exchange(wasEnabled_, true)) LogStartupState();
}

REGISTER_QML_TYPES(HomeSceneGraphics);

}  // namespace vellmoor
