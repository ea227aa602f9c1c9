#include "app/pending/stand_ins.h"
#include "cloud/i_authentication_service.h"
#include "cloud/i_cloud_save_service.h"

namespace vellmoor {

template <>
Ref<IAuthenticationService> StandInFor() {
    struct Idle : IAuthenticationService {
        bool IsAuthenticated() const override { return false; }
        UserInfo LoggedUser() const override { return {}; }
    };
    return std::make_shared<Idle>();
}

template <>
Ref<ICloudSaveService> StandInFor() {
    struct Idle : ICloudSaveService {
        Task<> AuthenticateAndCheckForConflicts(bool, bool, bool) override { return {}; }
        bool IsLoggedIn() const override { return false; }
        bool HasPendingConflict() const override { return false; }
        Task<bool> Authenticate(bool, bool, bool) override { return {}; }
        Task<> CheckForCloudSaveConflicts(bool, bool, bool) override { return {}; }
        Task<SaveConflict> TryToResolvePendingConflict() override { return {}; }
        void UploadLocalSave(int) override {}
        Task<> DeleteUser() override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
