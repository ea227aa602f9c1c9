#pragma once

#include <typeindex>

#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/services/sign_in.h"

namespace vellmoor {

class IAuthenticationParameters;

// The account as the sign-in service last saw it. Its provider entries, when anyone needs them, are those of the
// record itself, and a record may have none.
struct UserInfo {
    std::optional<CloudSignIn::User> CloudUser;

    // "INVALID" when no account is held.
    QString Id() const { return CloudUser ? CloudUser->id : QStringLiteral("INVALID"); }
    bool IsValid() const { return CloudUser.has_value(); }
};

// The account that the player is signed in to: an anonymous one from the first start, which the platform's games
// account can be linked to. A login provider is named by its own class, never by a base class.
class IAuthenticationService : public Service {
public:
    virtual UserInfo LoggedUser() const = 0;
    // There is an account, anonymous or not.
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsAnonymous() const = 0;
    // There is an account and it is not anonymous.
    virtual bool IsAuthenticated() const = 0;

    // Signs out and goes on with a fresh anonymous account, which arrives later; false when the player is anonymous
    // already or the sign-out failed. A logout that the player asked for stops the game signing in by itself.
    virtual bool Logout(bool requestedByPlayer) = 0;

    // True once the player logged out or deleted the account: the game then waits for them to sign in again.
    virtual bool HasRequestedLogout() const = 0;

    // Raised with the new account, or with none between a sign-out and the next sign-in.
    Event<UserInfo> OnLoginStateChanged;

    // What Login, IsProviderLinked and DeleteUser below call, with the provider's class.
    virtual Task<bool> LoginWith(std::type_index provider, Ref<IAuthenticationParameters> parameters,
                                 bool forceLogin) = 0;
    virtual bool IsProviderLinkedWith(std::type_index provider) const = 0;
    virtual Task<> DeleteUserWith(std::type_index provider, Ref<IAuthenticationParameters> parameters) = 0;
};

// Links the provider's account to the current one, or signs in to the provider's own account when it belongs to
// another. True when the account ends up with that provider. False at once while another login runs, or for a
// provider that was never given. A failure of the provider itself fails the task.
template <class Provider>
Task<bool> Login(IAuthenticationService& accounts, Ref<IAuthenticationParameters> parameters, bool forceLogin = false) {
    return accounts.LoginWith(typeid(Provider), std::move(parameters), forceLogin);
}

template <class Provider>
bool IsProviderLinked(const IAuthenticationService& accounts) {
    return accounts.IsProviderLinkedWith(typeid(Provider));
}

// Deletes the account, signing in again through the provider first when the account asks for a recent sign-in,
// and goes on with a fresh anonymous account.
template <class Provider>
Task<> DeleteUser(IAuthenticationService& accounts, Ref<IAuthenticationParameters> parameters) {
    return accounts.DeleteUserWith(typeid(Provider), std::move(parameters));
}

}  // namespace vellmoor
