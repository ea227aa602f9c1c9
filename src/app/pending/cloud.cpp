/*
 * Supplies an authentication service with nobody logged in and a cloud save service that transfers
 * nothing. Both give fixed answers and keep no state, so no call changes what a later one reports.
 * Their two IsLoggedIn answers agree, and should go on agreeing if either is changed.
 */
#include "app/pending/stand_ins.h"
#include "cloud/i_authentication_service.h"
#include "cloud/i_cloud_save_service.h"

namespace vellmoor {

template <>
Ref<IAuthenticationService> StandInFor() {
    struct Idle : IAuthenticationService {
        UserInfo LoggedUser() const override { return {}; }
        bool IsLoggedIn() const override { return false; }
        bool IsAnonymous() const override { return false; }
        bool IsAuthenticated() const override { return false; }
        bool Logout(bool) override { return false; }
        // A constant, not a record of Logout: it is true before any call, while Logout itself
        // returns false.
        bool HasRequestedLogout() const override { return true; }
        Task<bool> LoginWith(std::type_index, Ref<IAuthenticationParameters>, bool) override { return {}; }
        bool IsProviderLinkedWith(std::type_index) const override { return false; }
        Task<> DeleteUserWith(std::type_index, Ref<IAuthenticationParameters>) override { return {}; }
    };
    return std::make_shared<Idle>();
}

template <>
Ref<ICloudSaveService> StandInFor() {
    struct Idle : ICloudSaveService {
        Task<> AuthenticateAndCheckForConflicts(bool, bool, bool) override { return {}; }
        bool IsLoggedIn() const override { return false; }
        // No conflict is ever reported, so a caller that checks this first has no reason to ask
        // for a resolution.
        bool HasPendingConflict() const override { return false; }
        Task<bool> Authenticate(bool, bool, bool) override { return {}; }
        Task<> CheckForCloudSaveConflicts(bool, bool, bool) override { return {}; }
        Task<SaveConflict> TryToResolvePendingConflict() override { return {}; }
        // The local save is not sent anywhere, and the caller gets no sign of that.
        void UploadLocalSave(int) override {}
        Task<> DeleteUser() override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
