/*
 * Implements the cloud save service without any cloud: it reports no login, no conflict and no
 * damage, and its one lasting effect is to record the delay of each upload request.
 */
#pragma once

#include <vector>

#include "storage/i_cloud_save_service.h"

namespace vellmoor {

// A cloud save that counts the uploads asked for, and after how long.
struct CountingCloud : ICloudSaveService {
    Task<> AuthenticateAndCheckForConflicts(bool, bool, bool) override { return {}; }
    bool IsLoggedIn() const override { return false; }
    bool HasPendingConflict() const override { return false; }
    Task<bool> Authenticate(bool, bool, bool) override { return {}; }
    Task<> CheckForCloudSaveConflicts(bool, bool, bool) override { return {}; }
    Task<SaveConflict> TryToResolvePendingConflict() override { return {}; }
    // Recorded whatever IsLoggedIn() says, in call order, so the size of `delays` is the number of
    // requests.
    void UploadLocalSave(int delay) override { delays.push_back(delay); }
    Task<> DeleteUser() override { return {}; }
    Task<> OfferPendingConflictWhenCalm() override { return {}; }
    bool IsCloudSaveDamaged() const override { return false; }
    Task<bool> ReplaceDamagedCloudSave() override { return {}; }

    std::vector<int> delays;
};

}  // namespace vellmoor
