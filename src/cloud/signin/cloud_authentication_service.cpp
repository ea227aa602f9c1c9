/*
 * Keeps the player on a cloud account: an anonymous one to begin with, which a login through a
 * provider then links to an identity or exchanges for the account that identity already has.
 * Create runs Start before it hands the service out, so the stored settings and the provider table
 * are ready for later calls. currentUser_ caches the SDK's user and is refreshed through
 * RaiseLoginStateChanged, which also stores the status and tells subscribers. Logout and deletion
 * end with a new anonymous sign-in. The stored kShouldLoginAutomatically flag remembers across
 * starts whether automatic login is wanted.
 */
#include "cloud/signin/cloud_authentication_service.h"

#include <QScopeGuard>
#include <algorithm>
#include <boost/core/demangle.hpp>

#include "platform/async/time.h"
#include "platform/services/cloud_sdk.h"
#include "storage/persistent_data.h"

namespace vellmoor {
namespace {

constexpr auto kTag = Constants::PackageName;
constexpr auto kPrefix = "[CloudAuthenticationService] ";
constexpr auto kUserAnonymousIdProperty = "user_anonymous_id";
constexpr auto kCredentialIsNull = "Credential is null.";
constexpr auto kLoginCancelled = "Login in cloud cancelled.";
// A link that went through the cloud without a result has no error of its own to report.
constexpr auto kLinkWithoutResult = "The link gave no result.";

// typeid on a reference to a polymorphic object gives the class of the object itself, so a failure
// caught as std::exception still yields the name of its derived class.
template <class T>
QString TypeName(const T& value) {
    return QString::fromStdString(boost::core::demangle(typeid(value).name()));
}

// The full type name of the error, as analytics reports it.
QString TypeNameOf(const std::exception_ptr& error) {
    // Rethrowing is how the object behind an exception_ptr is reached. The pointer must not be
    // null, so callers test for a missing error first; whatever does not derive from
    // std::exception becomes "unknown".
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return TypeName(failure);
    } catch (...) {
        return "unknown";
    }
}

QStringList ProviderIdsOf(const std::optional<CloudSignIn::User>& user) {
    QStringList ids;
    if (user) {
        for (const CloudSignIn::ProviderEntry& entry : user->providers) ids << entry.providerId;
    }
    return ids;
}

QString StatusText(AuthenticationStatus status) {
    switch (status) {
        case AuthenticationStatus::Unused:
            return "Unused";
        case AuthenticationStatus::Enabled:
            return "Enabled";
        case AuthenticationStatus::Disabled:
            return "Disabled";
    }
    return QString::number(static_cast<qint32>(status));
}

}  // namespace

// Both members share one analytics object. It is copied into the first and moved into the second,
// so analytics_ has to be initialised, and therefore declared, before pureAnalytics_.
CloudAuthenticationService::CloudAuthenticationService(Ref<ILogger> logger, Ref<IAnalytics> analytics)
    : logger_(std::move(logger)), analytics_(analytics), pureAnalytics_(std::move(analytics)) {}

Task<Ref<CloudAuthenticationService>> CloudAuthenticationService::Create(Ref<ILogger> logger, Ref<IAnalytics> analytics,
                                                                         Ref<IDatabaseProvider> dbProvider,
                                                                         std::vector<Ref<ILoginProvider>> providers) {
    // A constructor cannot co_await, so construction comes in two steps. An exception that leaves
    // Start reaches the caller in place of a half-prepared service.
    const auto service = std::make_shared<CloudAuthenticationService>(std::move(logger), std::move(analytics));
    co_await service->Start(std::move(dbProvider), std::move(providers));
    co_return service;
}

Task<> CloudAuthenticationService::Start(Ref<IDatabaseProvider> dbProvider,
                                         std::vector<Ref<ILoginProvider>> providers) {
    Log("Setting up login service.");
    co_await dbProvider->Initialized();
    // Has to be set before the providers are asked below, because handling a revoked credential
    // may write to it.
    persistentData_ = co_await PersistentData::Create(dbProvider);

    for (const Ref<ILoginProvider>& provider : providers) {
        const ILoginProvider& kind = *provider;
        // The key is the provider's concrete class, the same one that callers name in LoginWith
        // and DeleteUserWith. A second provider of one class could not be told apart from the
        // first, so it ends the start with an error.
        if (!providers_.emplace(typeid(kind), provider).second) {
            throw Error("Two login providers of the class " + TypeName(kind) + " were given");
        }
    }

    // Read before the revocation checks: FirstSignIn is for a start that found no account. A
    // revocation that signs the user out brings its own anonymous sign-in.
    const std::optional<CloudSignIn::User> user = CloudSignIn::CurrentUser();
    Log("Checking if any providers have revoked credentials.");
    try {
        for (const auto& [kind, provider] : providers_) {
            // Subscribed before the question is asked, so a revocation that arrives while the
            // answer is awaited is heard too.
            provider->OnCredentialRevoked.Subscribe(this, &CloudAuthenticationService::OnCredentialRevoked);
            if (co_await provider->IsCredentialRevoked()) OnCredentialRevoked(provider);
        }
        if (!user) co_await FirstSignIn();
    } catch (const SignInAggregateError&) {
        // Only this kind of error is absorbed, and the start goes on with whatever user the SDK
        // has; any other exception leaves through Create.
        LogError("Failed to initialize authentication service due to some cloud exception. Please check your logs.");
    }

    // Changes made so far were not heard, as the subscription follows only on the next line; this
    // call fills currentUser_ and stores the status once by hand.
    RaiseLoginStateChanged();
    CloudSignIn::OnStateChanged.Subscribe(this, &CloudAuthenticationService::HandleLoginStateChange);

    // Written only when there is no value yet, so the false left by an earlier logout survives a
    // restart.
    if (!persistentData_->HasValue(kShouldLoginAutomatically)) {
        Log("We're on Android, should login automatically unless user requested logout.");
        persistentData_->SetValue(kShouldLoginAutomatically, true);
    }
}

// Loading waits for this, so a cloud that does not answer only holds it for a while. The account then arrives with the
// sign-in's change of account, whenever that comes.
Task<> CloudAuthenticationService::FirstSignIn() {
    const Task<CloudSignIn::User> signIn = CloudSignIn::SignInAnonymously();
    const double deadline = Time::RealNow() + kFirstSignInPatienceSeconds;
    // The task and the deadline are captured by value and tested until one of them is met: with a
    // patience of 10 seconds, a sign-in begun at 100 is waited for until 110 at the latest.
    co_await Until([signIn, deadline] { return signIn.IsCompleted() || Time::RealNow() >= deadline; });
    if (signIn.IsStopped()) co_return;
    if (signIn.IsCompleted()) {
        // Called for its exception, which a failed sign-in throws into Start's try block. The user
        // it returns is not needed, since RaiseLoginStateChanged reads it from the SDK.
        signIn.Result();
        co_return;
    }
    LogWarning(
        QString("The anonymous sign-in has not answered in %1 seconds; going on without an account until it does.")
            .arg(kFirstSignInPatienceSeconds));
    WatchLateSignIn(signIn);
}

// Takes its own handle on the task, because FirstSignIn returns while the sign-in is still
// running. A success needs nothing here: the state subscription made in Start delivers the
// account.
Task<> CloudAuthenticationService::WatchLateSignIn(Task<CloudSignIn::User> signIn) {
    co_await UntilEnded(signIn);
    if (!signIn.IsFailed()) co_return;
    try {
        signIn.Result();
    } catch (const std::exception& error) {
        LogWarning(QString("The late anonymous sign-in failed: ") + error.what());
    }
}

Ref<ILoginProvider> CloudAuthenticationService::FindProvider(std::type_index provider) const {
    const auto found = providers_.find(provider);
    return found == providers_.end() ? nullptr : found->second;
}

// Settles the simple cases without starting anything: already linked answers true, while a login
// under way or an unregistered provider answers false. forceLogin skips only the first test, so a
// forced login is still refused while another is being processed.
Task<bool> CloudAuthenticationService::LoginWith(std::type_index kind, Ref<IAuthenticationParameters> parameters,
                                                 bool forceLogin) {
    if (IsAuthenticated() && IsProviderLinkedWith(kind) && !forceLogin) {
        LogWarning("User is already authenticated with this provider.");
        return Task<bool>::Completed(true);
    }
    if (IsProcessing()) return Task<bool>::Completed(false);
    const Ref<ILoginProvider> provider = FindProvider(kind);
    if (!provider) return Task<bool>::Completed(false);
    return LoginThrough(provider, std::move(parameters), forceLogin);
}

Task<bool> CloudAuthenticationService::LoginThrough(Ref<ILoginProvider> provider,
                                                    Ref<IAuthenticationParameters> parameters, bool) {
    // However the login ends, a later one is never held off by it.
    const auto done = qScopeGuard([this] { currentTask_.reset(); });
    const QString providerId = provider->ProviderId();
    Log("Trying to login with provider " + providerId + ".");
    analytics_.AuthenticationStart(providerId);

    // Stays set beyond the provider's own login, through the link or sign-in that follows, until
    // the guard above clears it.
    currentTask_ = provider->Login(parameters);
    std::optional<Credential> credential;
    try {
        credential = co_await *currentTask_;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        logger_->LogException(kTag, error);
        analytics_.AuthenticationFailed(TypeNameOf(error));
        // A failure of the provider itself is passed on to the caller after it is reported; a
        // failure of the cloud step further down comes back as false instead.
        throw;
    }
    if (!credential) {
        analytics_.AuthenticationFailed(kCredentialIsNull);
        logger_->LogError(kTag, kCredentialIsNull);
        co_return false;
    }

    AuthenticationResult result;
    // An anonymous account counts as a user too, so a first login normally links the identity to
    // it and keeps that account. The plain sign-in is for when no account exists, for example
    // while a late anonymous sign-in has not answered.
    if (CloudSignIn::CurrentUser()) {
        result = co_await LinkAccount(*credential, provider, parameters);
    } else {
        result = co_await SignIn(*credential);
    }

    if (result.Success) {
        // currentUser_ is up to date here because both SignIn and LinkAccount set it before they
        // report success.
        analytics_.AuthenticationSuccess(ProviderIdsOf(currentUser_.CloudUser));
    } else if (result.Exception) {
        LogException(result.Exception);
        analytics_.AuthenticationFailed(TypeNameOf(result.Exception));
    } else {
        LogError(kLinkWithoutResult);
        analytics_.AuthenticationFailed(kLinkWithoutResult);
    }
    co_return result.Success;
}

// Hands a failure back as a value instead of throwing it, so that LinkAccount can weigh it against
// its own error. currentUser_ changes only once the cloud has accepted the credential.
Task<CloudAuthenticationService::AuthenticationResult> CloudAuthenticationService::SignIn(Credential credential) {
    Log("Trying to sign in with the given credential.");
    std::exception_ptr failure;
    try {
        currentUser_ = UserInfo{co_await CloudSignIn::SignInWithCredential(std::move(credential))};
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Log("Failed sign in with an exception.");
        co_return AuthenticationResult::Failed(failure);
    }
    Log("Login successful.");
    // A successful sign-in cancels an earlier logout: HasRequestedLogout answers false from here
    // on.
    persistentData_->SetValue(kShouldLoginAutomatically, true);
    co_return AuthenticationResult::Succeeded();
}

// Tries the link first and falls back on a sign-in. A link error that carries a valid credential
// leads straight to SignIn with it; one without, or another SignInError, goes through a refreshed
// credential and a sign-out; any other exception ends the attempt.
Task<CloudAuthenticationService::AuthenticationResult> CloudAuthenticationService::LinkAccount(
    Credential credential, Ref<ILoginProvider> provider, Ref<IAuthenticationParameters> parameters) {
    Log("Trying to link account.");
    // Starts as a failure without an error, which is what remains when the link ends normally but
    // gives no result.
    AuthenticationResult result = AuthenticationResult::Failed();
    std::exception_ptr linkError;
    std::optional<Credential> updatedCredential;
    // The handlers below only note what to do next, because co_await is not allowed inside a catch
    // block; the fallback runs after them.
    bool refreshAndSignIn = false;
    try {
        const CloudSignIn::User user = co_await CloudSignIn::Reload(CloudSignIn::CurrentUser().value());
        const std::optional<CloudSignIn::SignInResult> linked = co_await CloudSignIn::Link(user, credential);
        currentUser_ = UserInfo{CloudSignIn::CurrentUser()};
        if (linked) result = AuthenticationResult::Succeeded();
    } catch (const CloudSignIn::AccountLinkError& error) {
        linkError = std::current_exception();
        const std::optional<Credential>& updated = error.UpdatedCredential();
        if (updated && updated->IsValid()) {
            updatedCredential = updated;
        } else {
            refreshAndSignIn = true;
        }
    } catch (const SignInError&) {
        linkError = std::current_exception();
        refreshAndSignIn = true;
    } catch (...) {
        linkError = std::current_exception();
    }

    // The identity belongs to another account: that one becomes the player's, and the anonymous one is left behind.
    if (updatedCredential) {
        Log("Handling provider-specific linking error.");
        result = co_await SignIn(*updatedCredential);
    } else if (refreshAndSignIn) {
        result = co_await RefreshCredentialAndHandleLinkingError(provider, parameters, credential);
    }

    // The link's own error is returned even when the fallback failed with another: if the link
    // fails with A and the sign-in with B, A is reported. After a link without a result it is
    // null, and LoginThrough then reports its fixed sentence.
    if (!result.Success) co_return AuthenticationResult::Failed(linkError);
    Log(" Account link successful.");
    persistentData_->SetValue(kShouldLoginAutomatically, true);
    analytics_.LinkAccount(provider->ProviderId());
    // Raised by hand so that subscribers, such as the account row in the settings, see the linked
    // account before the login returns.
    HandleLoginStateChange();
    co_return AuthenticationResult::Succeeded();
}

Task<CloudAuthenticationService::AuthenticationResult>
CloudAuthenticationService::RefreshCredentialAndHandleLinkingError(Ref<ILoginProvider> provider,
                                                                   Ref<IAuthenticationParameters> parameters,
                                                                   Credential credential) {
    // The link attempt has already used the credential. It is refreshed before the sign-out, so a
    // refresh that throws leaves the current account signed in.
    const Credential refreshed = co_await RefreshCredentialIfNeeded(provider, parameters, credential);
    co_return co_await HandleLinkingError(refreshed);
}

Task<CloudAuthenticationService::AuthenticationResult> CloudAuthenticationService::HandleLinkingError(
    Credential credential) {
    Log("Handling linking error by signing out and in again.");
    std::exception_ptr failure;
    try {
        CloudSignIn::SignOut();
    } catch (...) {
        failure = std::current_exception();
    }
    // When the sign-out fails, the sign-in is not attempted and the old account stays in place.
    if (failure) co_return AuthenticationResult::Failed(failure);
    co_return co_await SignIn(std::move(credential));
}

// A code that the platform's games service has handed out once is spent, so a second use needs a fresh one.
Task<CloudSignIn::Credential> CloudAuthenticationService::RefreshCredentialIfNeeded(
    Ref<ILoginProvider> provider, Ref<IAuthenticationParameters> parameters, Credential credential) {
    // Credentials of other providers come back unchanged.
    if (const auto games = std::dynamic_pointer_cast<PlatformGamesLoginProvider>(provider)) {
        Log("Making specific RefreshCredential call for Platform Games.");
        // An empty answer keeps the credential that was passed in.
        if (std::optional<Credential> refreshed = co_await games->RefreshCredential(parameters)) {
            credential = std::move(*refreshed);
        }
    }
    co_return credential;
}

// Answers as soon as the sign-out is done; the anonymous sign-in that follows runs on by itself,
// so true does not mean that the new account is there yet.
bool CloudAuthenticationService::Logout(bool requestedByPlayer) {
    Log("Trying to log out.");
    if (IsAnonymous()) {
        LogWarning("User is already anonymous, there is no need to logout.");
        return false;
    }
    analytics_.LogoutStarted();
    try {
        // Has to come first: it finds the linked providers in currentUser_, which
        // HandleLoginStateChange replaces after the sign-out.
        LogoutFromProviders();
        CloudSignIn::SignOut();
        HandleLoginStateChange();
        // A logout that the player did not ask for leaves the flag alone, so automatic login
        // remains wanted.
        if (requestedByPlayer) persistentData_->SetValue(kShouldLoginAutomatically, false);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        logger_->LogException(kTag, error);
        analytics_.LogoutFailed(TypeNameOf(error));
        return false;
    }
    SignInAnonymouslyAfterLogout();
    return true;
}

// Goes on however the sign-in ends: a failed one leaves the player with no account until the next sign-in.
Task<> CloudAuthenticationService::SignInAnonymouslyAfterLogout() {
    const Task<CloudSignIn::User> signIn = CloudSignIn::SignInAnonymously();
    co_await UntilEnded(signIn);
    if (signIn.IsFailed()) {
        try {
            signIn.Result();
        } catch (const std::exception& error) {
            LogWarning(QString("The anonymous sign-in after the logout failed: ") + error.what());
        }
    }
    // Both read the SDK's current user, so they wait until the anonymous sign-in has ended. With
    // the new account in place, a stored Enabled becomes Disabled.
    PersistUserId();
    PersistAuthenticationStatus();
    analytics_.LogoutSuccessful();
    Log("Log out successfully.");
}

void CloudAuthenticationService::LogoutFromProviders() {
    // Uses the cached user rather than the SDK's, which may already be signed out or deleted.
    // Providers that the account is not linked with are left alone.
    const QStringList linked = ProviderIdsOf(currentUser_.CloudUser);
    if (linked.isEmpty()) return;
    for (const auto& [kind, provider] : providers_) {
        if (linked.contains(provider->ProviderId())) provider->Logout();
    }
}

bool CloudAuthenticationService::HasRequestedLogout() const {
    // With nothing stored the fallback is false and the answer is true, as if a logout had been
    // requested; Start therefore stores true on the first run.
    return !persistentData_->GetValue<bool>(kShouldLoginAutomatically, false);
}

bool CloudAuthenticationService::IsProviderLinkedWith(std::type_index kind) const {
    const Ref<ILoginProvider> provider = FindProvider(kind);
    return provider && IsLoggedIn() && ProviderIdsOf(currentUser_.CloudUser).contains(provider->ProviderId());
}

Task<> CloudAuthenticationService::DeleteUserWith(std::type_index provider, Ref<IAuthenticationParameters> parameters) {
    return DeleteThrough(provider, std::move(parameters));
}

// Deletes the account, and when the cloud demands a recent login, logs in through the provider,
// re-authenticates and tries once more. There is no third attempt. Failures of the cloud step are
// logged and sent to analytics.
Task<> CloudAuthenticationService::DeleteThrough(std::type_index kind, Ref<IAuthenticationParameters> parameters) {
    if (!currentUser_.IsValid()) {
        LogError("User is null.");
        co_return;
    }
    // A copy, because currentUser_ may be replaced by a change of state during the waits below,
    // while the same account must be re-authenticated and deleted.
    const CloudSignIn::User user = *currentUser_.CloudUser;
    analytics_.DeleteAccountStart();
    bool retry = false;

    std::exception_ptr cloudFailure;
    try {
        co_await DeleteInternal(user);
    } catch (const SignInError&) {
        cloudFailure = std::current_exception();
    }
    // The demand for a recent login is recognised by its text in the error message; any other
    // cloud error ends the deletion without a new login.
    if (cloudFailure && !MessageOf(cloudFailure).contains(CloudSignIn::kRecentLoginRequired)) {
        LogError("DeleteUser encountered an error: " + MessageOf(cloudFailure));
        analytics_.DeleteAccountFailed(TypeNameOf(cloudFailure));
    } else if (cloudFailure) {
        Log("User credential has expired, will try to re-authenticate with login provider.");
        const Ref<ILoginProvider> provider = FindProvider(kind);
        if (!provider) {
            LogError("Provider isn't registered in Authentication Service.");
            co_return;
        }
        const std::optional<Credential> login = co_await provider->Login(parameters);
        // A login without a credential goes on with an empty one, which the refresh can still
        // replace for the platform's games provider.
        const Credential credential =
            co_await RefreshCredentialIfNeeded(provider, parameters, login.value_or(Credential()));

        const Task<> reauthentication = CloudSignIn::ReAuthenticate(user, credential);
        // Waits for the end without throwing, so that a stopped task can be told from a failed
        // one; Result is then read only if the task was not stopped.
        co_await UntilEnded(reauthentication);
        std::exception_ptr failure;
        try {
            if (!reauthentication.IsStopped()) reauthentication.Result();
        } catch (...) {
            failure = std::current_exception();
        }
        if (reauthentication.IsStopped() || (failure && IsCancellation(failure))) {
            LogError("Re-authenticateAsync was canceled.");
            analytics_.DeleteAccountFailed(kLoginCancelled);
        } else if (failure) {
            LogError("Re-authenticateAsync encountered an error: " + MessageOf(failure));
            analytics_.DeleteAccountFailed(TypeNameOf(failure));
        } else {
            Log("User re-authenticated successfully.");
            retry = true;
        }
    }

    // Without a retry the work ends here, whether the first deletion went through or was given up,
    // and automatic login is switched off.
    if (!retry) {
        persistentData_->SetValue(kShouldLoginAutomatically, false);
        co_return;
    }
    std::exception_ptr failure;
    try {
        co_await DeleteInternal(user);
        // Stored only once the second deletion has succeeded; a failure skips it and is reported
        // below.
        persistentData_->SetValue(kShouldLoginAutomatically, false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        LogError("DeleteUser encountered an error: " + MessageOf(failure));
        analytics_.DeleteAccountFailed(TypeNameOf(failure));
    }
}

Task<> CloudAuthenticationService::DeleteInternal(CloudSignIn::User user) {
    const QString id = user.id;
    // Comes before the local steps: if the cloud refuses, the exception skips them, and
    // DeleteThrough can re-authenticate the same user.
    co_await CloudSignIn::Delete(user);
    LogoutFromProviders();
    Log("User " + id + " deleted successfully.");
    co_await CloudSignIn::SignInAnonymously();
    PersistUserId();
    PersistAuthenticationStatus();
    analytics_.DeleteAccountSuccess();
}

void CloudAuthenticationService::OnCredentialRevoked(Ref<ILoginProvider> provider) {
    // The event handler does not wait for the work. The coroutine holds its own reference to the
    // provider until it ends.
    OnCredentialRevokedAsync(std::move(provider));
}

Task<> CloudAuthenticationService::OnCredentialRevokedAsync(Ref<ILoginProvider> provider) {
    const QString providerId = provider->ProviderId();
    Log("Detected revoked credentials for provider " + providerId + ".");
    const std::optional<CloudSignIn::User> user = CloudSignIn::CurrentUser();
    // A revoked credential of a provider that this account does not use changes nothing.
    if (!CloudUserExtensions::IsLinkedWith(user, *provider)) co_return;

    // With two linked providers, losing one still leaves a way into the account, so only that one
    // is unlinked. With a single one, the player moves to a new anonymous account.
    if (CloudUserExtensions::LinkedProviders(user) > 1) {
        const CloudSignIn::User unlinked = co_await CloudSignIn::Unlink(*user, providerId);
        Log("Unlinked provider " + providerId + ".");
        currentUser_ = UserInfo{unlinked};
        HandleLoginStateChange();
    } else {
        Log("Provider was the only one associated with user. Logging out and logging anonymously.");
        CloudSignIn::SignOut();
        // HasRequestedLogout answers true after this, although the player did not press logout.
        persistentData_->SetValue(kShouldLoginAutomatically, false);
        co_await CloudSignIn::SignInAnonymously();
    }
}

// The id that analytics and the crash reports know the player by stays the first one stored, whatever accounts the
// player goes through after it.
void CloudAuthenticationService::PersistUserId() {
    const std::optional<CloudSignIn::User> user = CloudSignIn::CurrentUser();
    const QString currentId = user ? user->id : QString();
    QString id = persistentData_->GetValue<QString>(kAnonUserId, "");
    // Once "A" is stored, a later account "B" leaves it in place: "A" goes to all three services
    // and is also set as the user property, because the two differ. An id stored while there was
    // no user is empty, so the next call fills it.
    if (id.isEmpty()) {
        persistentData_->SetValue(kAnonUserId, currentId);
        id = currentId;
    }
    CloudAnalyticsSdk::SetUserId(id);
    pureAnalytics_->SetUserId(id);
    CrashReports::SetUserId(id);
    if (currentId != id) pureAnalytics_->SetUserProperty(kUserAnonymousIdProperty, id);
}

// Moves the stored status along with the account: Unused becomes Enabled on a link, Enabled
// becomes Disabled on the return to an anonymous account, and Disabled becomes Enabled on a new
// link. The numbers run 0, 1, 2, 1, and Unused does not come back.
void CloudAuthenticationService::PersistAuthenticationStatus() {
    const std::optional<CloudSignIn::User> user = CloudSignIn::CurrentUser();
    const bool isAnonymous = user && user->isAnonymous;
    const bool isLinked = user && !user->isAnonymous;
    const std::optional<qint32> stored = persistentData_->TryGetValue<qint32>(kAuthenticationStatus);

    AuthenticationStatus status = isAnonymous ? AuthenticationStatus::Unused : AuthenticationStatus::Enabled;
    if (stored) {
        status = static_cast<AuthenticationStatus>(*stored);
        const bool wasNotInUse = status == AuthenticationStatus::Unused || status == AuthenticationStatus::Disabled;
        // Without a user both flags are false, so a stored status outlasts the short gap between a
        // sign-out and the next sign-in.
        if (wasNotInUse && isLinked) {
            status = AuthenticationStatus::Enabled;
        } else if (status == AuthenticationStatus::Enabled && isAnonymous) {
            status = AuthenticationStatus::Disabled;
        }
    }
    // Read back as a plain number at the next call, so the enum's numbers must keep their meaning.
    persistentData_->SetValue(kAuthenticationStatus, status);
    analytics_.SetAuthenticationStatus(status);
    Log("Player authentication status: " + StatusText(status));
}

void CloudAuthenticationService::RaiseLoginStateChanged() {
    // Refreshed before the event, because subscribers ask the service about the linked providers
    // while they handle it.
    currentUser_ = UserInfo{CloudSignIn::CurrentUser()};
    PersistAuthenticationStatus();
    if (OnLoginStateChanged.HasSubscribers()) OnLoginStateChanged(currentUser_);
}

void CloudAuthenticationService::HandleLoginStateChange() {
    RaiseLoginStateChanged();
    // Without this return, the log line below would read a user that is not there.
    if (!IsLoggedIn()) return;
    Log("Login state changed: " + currentUser_.Id() + ". \nProviders: \n " + GetProviderList(*currentUser_.CloudUser));
}

QString CloudAuthenticationService::GetProviderList(const CloudSignIn::User& user) {
    QString list;
    for (const CloudSignIn::ProviderEntry& entry : user.providers) list += entry.providerId + '\n';
    return list;
}

void CloudAuthenticationService::Log(const QString& message) const {
    logger_->Log(kTag, kPrefix + message);
}

void CloudAuthenticationService::LogWarning(const QString& message) const {
    logger_->LogWarning(kTag, kPrefix + message);
}

void CloudAuthenticationService::LogError(const QString& message) const {
    logger_->LogError(kTag, kPrefix + message);
}

void CloudAuthenticationService::LogException(const std::exception_ptr& error) const {
    // The error must not be null, as TypeNameOf rethrows it; LoginThrough tests for that before it
    // calls.
    LogError(QString("Exception of type %1. Stack below:").arg(TypeNameOf(error)));
    logger_->LogException(kTag, error);
}

}  // namespace vellmoor
