#include "cloud/login_button_graphics.h"

#include "cloud/i_cloud_save_service.h"

namespace vellmoor {

REGISTER_QML_TYPES(LoginButtonGraphics);

// Signing in is offered only by a build that saves to the cloud.
void LoginButtonGraphics::Setup() {
    setVisible(FeatureToggleCloudSave::Enabled());
}

}  // namespace vellmoor
