/*
 * Turns a player's outside sign-in into a credential the cloud accepts. The games provider wraps a
 * callback service in tasks: the callback fills a shared Answer, the coroutine waits until its
 * flag is set, and the code found there becomes the credential. The e-mail provider asks no
 * outside service and wraps the address and password it is given. Two helpers read the provider
 * entries of an account and treat a missing account as one with no entries.
 */
#include "cloud/signin/login_providers.h"

namespace vellmoor {
namespace {

using CloudSignIn::Credential;

// What a games-service callback hands back to the provider's wait, which may have ended before it comes.
struct Answer {
    // Set last in the callbacks, after the code, because the waiting method reads the code as soon
    // as this turns true.
    bool isDone = false;
    // Stays none when the login fails, so the waiting method needs no separate error flag.
    std::optional<QString> code;
};

}  // namespace

Ref<NullAuthenticationParameters> NullAuthenticationParameters::SharedInstance() {
    static Ref<NullAuthenticationParameters> instance;
    if (!instance) instance = std::make_shared<NullAuthenticationParameters>();
    return instance;
}

bool CloudUserExtensions::IsLinkedWith(const std::optional<CloudSignIn::User>& user, const ILoginProvider& provider) {
    if (!user) return false;
    return std::ranges::any_of(user->providers, [&](const CloudSignIn::ProviderEntry& entry) {
        return entry.providerId == provider.ProviderId();
    });
}

// An account that lists the cloud's own id and the games id counts 1; one that lists only the
// cloud's own id counts 0.
int CloudUserExtensions::LinkedProviders(const std::optional<CloudSignIn::User>& user) {
    if (!user) return 0;
    return static_cast<int>(std::ranges::count_if(user->providers, [](const CloudSignIn::ProviderEntry& entry) {
        return entry.providerId != CloudSignIn::OwnProviderId();
    }));
}

PlatformGamesLoginProvider::PlatformGamesLoginProvider(Ref<ILogger> logger) : logger(std::move(logger)) {
    // Login reads a server auth code in its callback, so the configuration has to request one
    // before the service is activated.
    GamesSignIn::Initialize({.requestServerAuthCode = true, .forceRefresh = false});
    _auth = &GamesSignIn::Activate();
}

QString PlatformGamesLoginProvider::ProviderId() const {
    return CloudSignIn::GamesProviderId();
}

Task<std::optional<Credential>> PlatformGamesLoginProvider::Login(Ref<IAuthenticationParameters>) {
    const auto answer = std::make_shared<Answer>();
    // The callback holds its own share of the answer and copies of the logger and service pointer.
    // It uses neither this provider nor the coroutine's frame, so it may run after both are gone.
    _auth->Authenticate([answer, logger = logger, auth = _auth](bool success, const QString& error) {
        if (success) {
            answer->code = auth->ServerAuthCode();
        } else {
            logger->Log(Constants::PackageName, "[PlatformGamesLoginProvider] - Error while login: " + error);
        }
        answer->isDone = true;
    });
    co_await Until([answer] { return answer->isDone; });
    // A failed login and a successful one with an empty code both end as none; the log has an
    // error only for the first.
    if (!answer->code || answer->code->isEmpty()) co_return std::nullopt;
    co_return CloudSignIn::GamesCredential(*answer->code);
}

Task<std::optional<Credential>> PlatformGamesLoginProvider::RefreshCredential(Ref<IAuthenticationParameters>) {
    const auto answer = std::make_shared<Answer>();
    _auth->RequestServerAuthCode(true, [answer](std::optional<QString> code) {
        answer->code = std::move(code);
        answer->isDone = true;
    });
    co_await Until([answer] { return answer->isDone; });
    // An empty code still makes a credential: the cloud is the judge of it.
    if (!answer->code) co_return std::nullopt;
    co_return CloudSignIn::GamesCredential(*answer->code);
}

Task<> PlatformGamesLoginProvider::Logout() {
    logger->Log(Constants::PackageName, "[PlatformGamesLoginProvider] - Logging out.");
    _auth->SignOut();
    logger->Log(Constants::PackageName, "[PlatformGamesLoginProvider] - Log out successfully.");
    // The sign-out call has already returned by now, so the caller gets a finished task.
    return Task<>::Completed();
}

Task<bool> PlatformGamesLoginProvider::IsCredentialRevoked() {
    return Task<bool>::Completed(false);
}

QString EmailAndPasswordLoginProvider::ProviderId() const {
    return CloudSignIn::EmailProviderId();
}

Task<std::optional<Credential>> EmailAndPasswordLoginProvider::Login(Ref<IAuthenticationParameters> parameters) {
    // The cast also gives null for null parameters, so they take the same path as parameters of
    // another type.
    const auto* pair = dynamic_cast<const EmailAndPasswordAuthenticationParameters*>(parameters.get());
    if (!pair) {
        logger->LogError(Constants::PackageName,
                         "[EmailAndPasswordLoginProvider] wrong authentication parameters! An instance of "
                         "'EmailAndPasswordAuthenticationParameters' was expected");
        co_return std::nullopt;
    }
    // Neither value is examined here, not even for being empty.
    co_return CloudSignIn::EmailCredential(pair->Email(), pair->Password());
}

Task<> EmailAndPasswordLoginProvider::Logout() {
    logger->Log(Constants::PackageName, "[EmailAndPasswordLoginProvider] - Logging out.");
    return Task<>::Completed();
}

Task<bool> EmailAndPasswordLoginProvider::IsCredentialRevoked() {
    return Task<bool>::Completed(false);
}

}  // namespace vellmoor
