#pragma once

#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/services/outside_services.h"

// The two sign-in services, in their local form.
//
// The cloud sign-in keeps the player's account: anonymous from the first start, and linked on request to the platform
// games account. Its accounts live in a registry beside the file store (see file_store.h), under /accounts/, so two
// installs that share a store and sign in with the same games identity reach the same account. Each object there is
// written whole; the device's own session is a file in the data folder that only its user may read.
//
// The platform games sign-in knows the device's games identity (the setting "sign_in/games_identity") and hands out
// server auth codes, each of which the cloud sign-in takes once.
//
// Auth codes and credentials are secrets: nothing here logs them or puts them in a message, and neither may a caller.
// Both services answer on a later frame and follow their switches, SignIn and GamesSignIn (docs/settings.md). An
// operation of the cloud sign-in that has no answer within a minute of real time (a stalled service or store) fails
// with a network error, and should it end after all, it changes nothing on the device.
namespace vellmoor {

// A failure of the cloud sign-in, with its message. An unreachable service says "A network error has occurred".
class SignInError : public OutsideServiceError {
    using OutsideServiceError::OutsideServiceError;
};

// An operation that a sign-out or another sign-in on this device overtook.
class SignInCancelledError : public SignInError {
    using SignInError::SignInError;
};

// Failures gathered from one operation; the message holds each of theirs. A re-authentication and an anonymous
// sign-in fail with one of these, holding the cause.
class SignInAggregateError : public SignInError {
public:
    explicit SignInAggregateError(std::vector<std::exception_ptr> failures);

    const std::vector<std::exception_ptr>& Failures() const { return failures_; }
    // "One or more errors occurred." and each failure's message.
    QString FullText() const { return what(); }

private:
    std::vector<std::exception_ptr> failures_;
};

// Whether a sign-in's failure is a cancel: its own error, or the cause held by an aggregate.
bool IsCancellation(const std::exception_ptr& error);

namespace CloudSignIn {

// What a login provider hands the cloud sign-in, passed on untouched. It cannot be printed.
class Credential {
public:
    Credential() = default;

    QString ProviderId() const { return providerId_; }
    // Made from a code at all; whether the code is still good only the service can tell.
    bool IsValid() const { return !providerId_.isEmpty(); }

private:
    friend Credential GamesCredential(const QString& serverAuthCode);
    friend Credential EmailCredential(const QString& email, const QString& password);
    friend struct CredentialAccess;

    QString providerId_;
    QString secret_;
};

// The provider id under which the cloud lists an account's platform games identity.
QString GamesProviderId();
// The id of the entry that the cloud lists for its own account on every account that is not anonymous.
QString OwnProviderId();
// A credential made from a platform games server auth code.
Credential GamesCredential(const QString& serverAuthCode);
// The provider id under which the cloud would list an account's e-mail address.
QString EmailProviderId();
// A credential made from an e-mail address and its password. This local cloud keeps no e-mail accounts: it refuses
// such a credential as one that it cannot take.
Credential EmailCredential(const QString& email, const QString& password);

struct ProviderEntry {
    QString providerId;
};

struct User {
    QString id;
    QString displayName;
    bool isAnonymous = true;
    // Empty for an anonymous account.
    std::vector<ProviderEntry> providers;
};

// A link that went through.
struct SignInResult {
    User user;
};

// A link refused because the games identity belongs to another account. The message is "This credential is already
// associated with a different user account."; the used code is spent, so a new one is needed to sign in there.
class AccountLinkError : public SignInError {
public:
    AccountLinkError(const QString& message, std::optional<Credential> updatedCredential)
        : SignInError(message), updatedCredential_(std::move(updatedCredential)) {}

    // A credential for the account that holds the identity, when the service gives one (this one does not).
    const std::optional<Credential>& UpdatedCredential() const { return updatedCredential_; }

private:
    std::optional<Credential> updatedCredential_;
};

// Deleting an account whose last sign-in is older than "sign_in/recent_login_minutes" fails with a SignInError whose
// message holds this; a re-authentication makes the sign-in recent.
inline constexpr auto kRecentLoginRequired = "This operation is sensitive and requires recent authentication.";

// The account of this device, from one start to the next. None after a sign-out or deletion, and before the first
// sign-in.
std::optional<User> CurrentUser();

// Raised in the frame loop whenever the current account changes: sign-in, sign-out, deletion, and a reload that finds
// the account gone. Not raised for a link or unlink, which keep the account.
inline Event<> OnStateChanged;
// Raised once, with the file's name and the name it is kept aside as, when the sign-in kept on this device cannot be
// read (it is a folder, cannot be opened or holds no account): the device plays on signed out.
inline Event<const QString&, const QString&> OnKeptSignInLost;

// A new anonymous account, or the current one when there is one.
Task<User> SignInAnonymously();
// The account that holds the credential's identity, made when none does. Replaces the current account.
Task<User> SignInWithCredential(Credential credential);
// At once; the account stays in the registry.
void SignOut();

// Each of these needs `user` to be the current account, and fails with a SignInError otherwise.
//
// The account as the registry holds it now. When it was deleted, by this or another device, this device is signed
// out and the reload fails.
Task<User> Reload(User user);
// Adds the credential's identity to the account, which stops being anonymous; an identity that the account holds
// already links again without error. Fails with an AccountLinkError when another account holds the identity, and with
// a SignInError when the code is spent or not good, or the account holds another identity of that provider.
Task<std::optional<SignInResult>> Link(User user, Credential credential);
// Takes the provider's entry off the account and frees the identity.
Task<User> Unlink(User user, QString providerId);
// Makes the sign-in recent. The credential must be for an identity the account holds. Fails with a
// SignInAggregateError.
Task<> ReAuthenticate(User user, Credential credential);
// Removes the account and frees its identities, then signs this device out. The cloud's files of the account stay.
Task<> Delete(User user);

// True for a text that can name a folder of the store: not empty, no "/", "\" or "..". Ids that the registry gives
// back are checked with this before they are used.
bool IsUsableId(const QString& id);

}  // namespace CloudSignIn

// The platform games service's sign-in of the device's player.
class GamesSignIn {
public:
    struct Configuration {
        bool requestServerAuthCode = false;
        bool forceRefresh = false;
    };

    // Once, before Activate.
    static void Initialize(Configuration configuration);
    static GamesSignIn& Activate();

    // Signs the device's player in; `done` gets true, or false and the reason, on a later frame. While signed in, a
    // server auth code is at hand when the configuration asks for one.
    void Authenticate(std::function<void(bool success, QString error)> done);
    bool IsAuthenticated() const;
    // The latest code; none before a sign-in.
    std::optional<QString> ServerAuthCode() const;
    // A fresh code; with `allowReauthentication` the player is signed in first when need be. `done` gets none when
    // no code could be had.
    void RequestServerAuthCode(bool allowReauthentication, std::function<void(std::optional<QString> code)> done);
    void SignOut();

private:
    GamesSignIn() = default;
};

}  // namespace vellmoor
