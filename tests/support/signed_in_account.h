#pragma once

#include "cloud/i_authentication_service.h"

namespace vellmoor {

// An account signed in as whatever user the test gives, with the ids a server may send.
struct SignedInAccount : IAuthenticationService {
    explicit SignedInAccount(CloudSignIn::User user) : user(std::move(user)) {}

    UserInfo LoggedUser() const override { return user; }
    bool IsLoggedIn() const override { return true; }
    bool IsAnonymous() const override { return false; }
    bool IsAuthenticated() const override { return true; }
    bool Logout(bool) override { return false; }
    bool HasRequestedLogout() const override { return false; }
    Task<bool> LoginWith(std::type_index, Ref<IAuthenticationParameters>, bool) override { return {}; }
    bool IsProviderLinkedWith(std::type_index) const override { return true; }
    Task<> DeleteUserWith(std::type_index, Ref<IAuthenticationParameters>) override { return {}; }

    UserInfo user;
};

}  // namespace vellmoor
