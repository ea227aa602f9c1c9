#pragma once

#include "core/logging/i_logger.h"
#include "platform/services/sign_in.h"

// The ways into the player's cloud account: a login provider turns a sign-in with an outside identity into a
// credential of the cloud sign-in, which the sign-in service links to the account or signs in with.
namespace vellmoor {

// The tag under which the whole sign-in package logs.
struct Constants {
    static constexpr auto PackageName = "Authentication";
};

// Marks what may be passed to a provider's Login.
class IAuthenticationParameters {
public:
    virtual ~IAuthenticationParameters() = default;
};

class NullAuthenticationParameters : public IAuthenticationParameters {
public:
    static Ref<NullAuthenticationParameters> SharedInstance();
};

// An e-mail address and its password. Neither is ever logged or shown.
class EmailAndPasswordAuthenticationParameters : public IAuthenticationParameters {
public:
    EmailAndPasswordAuthenticationParameters(QString email, QString password)
        : email_(std::move(email)), password_(std::move(password)) {}

    const QString& Email() const { return email_; }
    const QString& Password() const { return password_; }

private:
    QString email_;
    QString password_;
};

class ILoginProvider : public Shared {
public:
    // The id under which the cloud lists accounts of this provider.
    virtual QString ProviderId() const = 0;
    // None, or a failed task, when the outside sign-in did not go through.
    virtual Task<std::optional<CloudSignIn::Credential>> Login(Ref<IAuthenticationParameters> parameters) = 0;
    virtual Task<> Logout() = 0;
    virtual Task<bool> IsCredentialRevoked() = 0;

    // The outside identity's credential was revoked.
    Event<Ref<ILoginProvider>> OnCredentialRevoked;
};

// Reads the provider entries of a cloud account, which may be none.
namespace CloudUserExtensions {

bool IsLinkedWith(const std::optional<CloudSignIn::User>& user, const ILoginProvider& provider);
// The entries other than the cloud's own.
int LinkedProviders(const std::optional<CloudSignIn::User>& user);

}  // namespace CloudUserExtensions

// The platform games account of the device's player, through its server auth codes.
class PlatformGamesLoginProvider : public ILoginProvider {
public:
    explicit PlatformGamesLoginProvider(Ref<ILogger> logger);

    QString ProviderId() const override;
    Task<std::optional<CloudSignIn::Credential>> Login(Ref<IAuthenticationParameters> parameters) override;
    Task<> Logout() override;
    Task<bool> IsCredentialRevoked() override;

    // A credential from a fresh server auth code, asked for with re-authentication allowed; none without a code.
    Task<std::optional<CloudSignIn::Credential>> RefreshCredential(Ref<IAuthenticationParameters> parameters);

private:
    Ref<ILogger> logger;
    GamesSignIn* _auth;
};

// An account of the cloud's own, by e-mail address and password. The game offers no such sign-in, so nothing makes one.
class EmailAndPasswordLoginProvider : public ILoginProvider {
public:
    explicit EmailAndPasswordLoginProvider(Ref<ILogger> logger) : logger(std::move(logger)) {}

    QString ProviderId() const override;
    // None, with an error in the log, for parameters other than an e-mail address and password.
    Task<std::optional<CloudSignIn::Credential>> Login(Ref<IAuthenticationParameters> parameters) override;
    // The cloud's own account has nothing to sign out of outside it.
    Task<> Logout() override;
    Task<bool> IsCredentialRevoked() override;

private:
    Ref<ILogger> logger;
};

}  // namespace vellmoor
