#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Keeps the synced database in step with the copy under the player's account.
class ICloudSaveService : public Service {
public:
    virtual Task<> AuthenticateAndCheckForConflicts(bool showSuccessfulnessFeedback, bool isFirstLogin,
                                                    bool automaticRequest) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual bool HasPendingConflict() const = 0;
    // May ask the player which save to keep.
    virtual Task<> TryToResolvePendingConflict() = 0;
    virtual void UploadLocalSave(int delayBeforeUploadingInSeconds) = 0;
    virtual Task<> DeleteUser() = 0;
};

namespace FeatureToggleCloudSave {

bool Enabled();

}  // namespace FeatureToggleCloudSave

}  // namespace vellmoor
