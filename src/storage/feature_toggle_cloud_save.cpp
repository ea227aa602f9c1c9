#include "core/logging/i_logger.h"
#include "platform/services/preferences.h"
#include "storage/i_cloud_save_service.h"

namespace vellmoor {

// Nothing in the game writes the key: it is there for a build or a tester to turn the cloud save off.
bool FeatureToggleCloudSave::Enabled() {
    static const bool devCloudSaveEnabled = [] {
        const QString text = Preferences::GetString(kDevCloudSaveEnabled, "true").trimmed();
        if (text.compare("false", Qt::CaseInsensitive) == 0) return false;
        if (text.compare("true", Qt::CaseInsensitive) != 0) {
            LogWarning(QString("The preference %1 is neither true nor false but \"%2\": the cloud save stays on")
                           .arg(kDevCloudSaveEnabled, text));
        }
        return true;
    }();
    return devCloudSaveEnabled;
}

}  // namespace vellmoor
