#include "cloud/i_cloud_save_service.h"

namespace vellmoor {

// Off until signing in and the sync are built: until then the save stays on the device.
bool FeatureToggleCloudSave::Enabled() {
    return false;
}

}  // namespace vellmoor
