#pragma once

#include <map>

#include "analytics/i_analytics.h"
#include "cloud/i_authentication_service.h"
#include "cloud/signin/authentication_analytics.h"
#include "cloud/signin/login_providers.h"
#include "core/logging/i_logger.h"
#include "storage/i_database_provider.h"
#include "storage/i_persistent_data.h"

namespace vellmoor {

// Keeps the player signed in to the cloud: anonymously from the first start, and through a login provider when the
// player links the platform's games account. Three flags live in the device's own database, never in the synced
// save: whether the game may sign in by itself, the first anonymous id, and the authentication status.
class CloudAuthenticationService : public IAuthenticationService {
public:
    static constexpr auto kShouldLoginAutomatically = "kShouldLoginAutomatically";
    static constexpr auto kAnonUserId = "kAnonUserId";
    static constexpr auto kAuthenticationStatus = "kAuthenticationStatus";
    static constexpr double kFirstSignInPatienceSeconds = 15;

    // Fails when two providers are of one class. Without network, or when the cloud does not answer within
    // kFirstSignInPatienceSeconds, the player starts with no account; a sign-in that answers later brings it.
    static Task<Ref<CloudAuthenticationService>> Create(Ref<ILogger> logger, Ref<IAnalytics> analytics,
                                                        Ref<IDatabaseProvider> dbProvider,
                                                        std::vector<Ref<ILoginProvider>> providers);

    CloudAuthenticationService(Ref<ILogger> logger, Ref<IAnalytics> analytics);

    UserInfo LoggedUser() const override { return currentUser_; }
    bool IsLoggedIn() const override { return currentUser_.IsValid(); }
    bool IsAnonymous() const override { return IsLoggedIn() && currentUser_.CloudUser->isAnonymous; }
    bool IsAuthenticated() const override { return IsLoggedIn() && !currentUser_.CloudUser->isAnonymous; }
    bool Logout(bool requestedByPlayer) override;
    bool HasRequestedLogout() const override;

    Task<bool> LoginWith(std::type_index provider, Ref<IAuthenticationParameters> parameters, bool forceLogin) override;
    bool IsProviderLinkedWith(std::type_index provider) const override;
    Task<> DeleteUserWith(std::type_index provider, Ref<IAuthenticationParameters> parameters) override;

    // A login is waiting for its provider or the cloud.
    bool IsProcessing() const { return currentTask_.has_value(); }

private:
    using Credential = CloudSignIn::Credential;

    // The outcome of a sign-in or a link. A failure may carry no error: a link that ended without a result.
    struct AuthenticationResult {
        bool Success = false;
        std::exception_ptr Exception;

        static AuthenticationResult Succeeded() { return {true, nullptr}; }
        static AuthenticationResult Failed(std::exception_ptr error = nullptr) { return {false, std::move(error)}; }
    };

    Task<> Start(Ref<IDatabaseProvider> dbProvider, std::vector<Ref<ILoginProvider>> providers);
    Task<> FirstSignIn();
    Task<> WatchLateSignIn(Task<CloudSignIn::User> signIn);
    Ref<ILoginProvider> FindProvider(std::type_index provider) const;

    Task<AuthenticationResult> SignIn(Credential credential);
    Task<AuthenticationResult> LinkAccount(Credential credential, Ref<ILoginProvider> provider,
                                           Ref<IAuthenticationParameters> parameters);
    Task<AuthenticationResult> RefreshCredentialAndHandleLinkingError(Ref<ILoginProvider> provider,
                                                                      Ref<IAuthenticationParameters> parameters,
                                                                      Credential credential);
    Task<AuthenticationResult> HandleLinkingError(Credential credential);
    Task<Credential> RefreshCredentialIfNeeded(Ref<ILoginProvider> provider, Ref<IAuthenticationParameters> parameters,
                                               Credential credential);

    Task<bool> LoginThrough(Ref<ILoginProvider> provider, Ref<IAuthenticationParameters> parameters, bool forceLogin);
    Task<> SignInAnonymouslyAfterLogout();
    Task<> DeleteThrough(std::type_index provider, Ref<IAuthenticationParameters> parameters);
    Task<> DeleteInternal(CloudSignIn::User user);

    void OnCredentialRevoked(Ref<ILoginProvider> provider);
    Task<> OnCredentialRevokedAsync(Ref<ILoginProvider> provider);

    void LogoutFromProviders();
    void PersistUserId();
    void PersistAuthenticationStatus();
    void HandleLoginStateChange();
    void RaiseLoginStateChanged();
    static QString GetProviderList(const CloudSignIn::User& user);

    void Log(const QString& message) const;
    void LogWarning(const QString& message) const;
    void LogError(const QString& message) const;
    void LogException(const std::exception_ptr& error) const;

    Ref<IPersistentData> persistentData_;
    UserInfo currentUser_;
    std::map<std::type_index, Ref<ILoginProvider>> providers_;
    std::optional<Task<std::optional<Credential>>> currentTask_;
    Ref<ILogger> logger_;
    AuthenticationAnalytics analytics_;
    Ref<IAnalytics> pureAnalytics_;
};

}  // namespace vellmoor
