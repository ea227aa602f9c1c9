#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// Placed in a scene, it rebuilds the reminders when the game loses focus and hands them to the desktop for the time
// the player is away; coming back takes them back. It goes on after its scene has gone, once for the whole run.
class LocalNotificationComponent : public View {
    Q_OBJECT

private:
    void OnCreate() override;
};

}  // namespace vellmoor
