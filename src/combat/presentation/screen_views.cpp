/*
 * Switches areas of the battle screen and moves the iris, which is placed before it animates: on
 * the given point to close, on the origin to open.
 */
#include "combat/presentation/screen_views.h"

#include "platform/scene/placement.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

void GameAreaToggleable::SetVisibility(bool visible) {
    setOpacity(visible ? 1 : 0);
    setEnabled(visible);
}

Routine BlackoutGraphics::Close(float x, float y) {
    SetWorldPosition(rect, {x, y});
    co_await animator->PlayAndWait("Fade_out");
}

Routine BlackoutGraphics::Open() {
    // Done before the wait, so the default key does not block touch throughout the opening.
    Get<ITouchBlockerService>()->UnblockTouch();
    SetWorldPosition(rect, {0, 0});
    co_await animator->PlayAndWait("Fade_in");
}

REGISTER_QML_TYPES(FullScreenEffect, GameAreaToggleable, GradientGraphics, BlackoutGraphics);

}  // namespace vellmoor
