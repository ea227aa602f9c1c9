/*
 * Signs the player in to accounts kept as JSON objects in the file store, and plays the games
 * service whose codes prove an identity to them. A cloud operation runs as a "Within" coroutine
 * under Bounded: it waits for ReachCloud, works on the registry, then checks that it was not
 * abandoned before it touches the session. ChangeAccount replaces the session and raises the
 * generation, and StoreSession brings the file into line. A games code goes from IssueCode through
 * GamesCredential to Redeem, which spends it and gives the key that the identity is filed under.
 */
#include "platform/services/sign_in.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <algorithm>

#include "platform/async/time.h"
#include "platform/services/file_store.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/log.h"
#include "platform/system/random.h"

namespace vellmoor {

// A cancellation may sit inside an aggregate at any depth, so the search calls itself for the
// failures held. One cancelled failure makes the whole aggregate a cancellation; an aggregate with
// no failures is none.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SignInCancelledError&) {
        return true;
    } catch (const SignInAggregateError& aggregate) {
        return std::ranges::any_of(aggregate.Failures(), IsCancellation);
    } catch (...) {
        return false;
    }
}

// The base class is initialised before failures_, so the text is built while the parameter is
// still whole, before the move. Failures "a" and "b" give "One or more errors occurred. (a) (b)".
SignInAggregateError::SignInAggregateError(std::vector<std::exception_ptr> failures)
    : SignInError([&] {
          QString text = "One or more errors occurred.";
          for (const auto& failure : failures) text += " (" + MessageOf(failure) + ")";
          return text;
      }()),
      failures_(std::move(failures)) {}

namespace CloudSignIn {

struct CredentialAccess {
    static QString Secret(const Credential& credential) { return credential.secret_; }
};

namespace {

// The device's session: which account it is signed in to, the token that proves it to the registry, and when it last
// signed in. The token makes this a secret, so only the user may read the file.
constexpr auto kSessionFile = "sign-in.json";
constexpr auto kDamagedSessionFile = "sign-in.damaged.json";
constexpr auto kOldUserKey = "cloud_sign_in_user";

constexpr auto kNetworkError = "A network error has occurred:";
constexpr auto kInternalError = "An internal error has occurred.";
constexpr auto kBadCode = "The supplied auth credential is malformed or has expired.";
constexpr auto kAlreadyOwned = "This credential is already associated with a different user account.";
constexpr auto kNotCurrent = "The user is not the one signed in on this device.";
constexpr auto kSessionGone = "The user's credential is no longer valid. The user must sign in again.";
constexpr auto kUserGone = "There is no user record corresponding to this identifier. The user may have been deleted.";
constexpr auto kCancelled = "The operation was cancelled.";
constexpr double kPatienceSeconds = 60;

// The games service signs its codes with this, and the registry checks them with it.
constexpr auto kCodeKey = "vellmoor local games codes";

// The user and the identities are copies of the registry's account, refreshed by Reload, Link and
// Unlink. The registry files the session under the token's hash, not the token itself.
struct Session {
    User user;
    // Each provider's identity, as the registry files it.
    QMap<QString, QString> identities;
    QString token;
    QDateTime signedInAt;
};

// Raised by every change of the current account, so that an operation that began before one can tell.
int generation = 0;
// Empty means signed out or not read yet; isSessionLoaded tells the two apart.
std::optional<Session> session;
bool isSessionLoaded = false;

QString Hash(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Draws from the system's generator, not a seeded one, since tokens, nonces and account ids are
// made here. bounded(62) gives 0 to 61, which covers the 62 letters and digits and stops short of
// the array's terminating null.
QString RandomText(int length) {
    static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < length; ++i) text += kCharacters[QRandomGenerator::system()->bounded(62)];
    return text;
}

QString SessionPath() {
    return Application::DataFolder() + '/' + kSessionFile;
}

QJsonArray ProvidersJson(const User& user) {
    QJsonArray providers;
    for (const ProviderEntry& entry : user.providers) providers.append(entry.providerId);
    return providers;
}

// toArray gives an empty array for a missing or mistyped value, so the user then has no providers.
// IdentitiesOf treats its object the same way.
std::vector<ProviderEntry> ProvidersOf(const QJsonValue& value) {
    std::vector<ProviderEntry> providers;
    for (const QJsonValue& entry : value.toArray()) providers.push_back({entry.toString()});
    return providers;
}

QJsonObject IdentitiesJson(const QMap<QString, QString>& identities) {
    QJsonObject object;
    for (const auto& [provider, identity] : identities.asKeyValueRange()) object[provider] = identity;
    return object;
}

QMap<QString, QString> IdentitiesOf(const QJsonValue& value) {
    QMap<QString, QString> identities;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) identities[it.key()] = it.value().toString();
    return identities;
}

// Makes the file match `session`: without a session there is no file, so the next start is signed
// out too.
void StoreSession() {
    if (!session) {
        QFile::remove(SessionPath());
        return;
    }
    const QJsonObject object{{"account", session->user.id},
                             {"anonymous", session->user.isAnonymous},
                             {"providers", ProvidersJson(session->user)},
                             {"identities", IdentitiesJson(session->identities)},
                             {"token", session->token},
                             {"signedInAt", session->signedInAt.toString(Qt::ISODateWithMs)}};
    // A file that cannot be written keeps the last sign-in, which still leads back to an account of the player's; the
    // player is told, and this run goes on with the new one.
    KeepWholeFile(SessionPath(), QJsonDocument(object).toJson(), FileReaders::OwnerOnly);
}

// The flag is set before the file is read, so the file is read once a run whatever comes of it,
// and a call to CurrentUser from within OnKeptSignInLost does not start a second read.
void LoadSession() {
    if (std::exchange(isSessionLoaded, true)) return;
    const QFileInfo kept(SessionPath());
    if (!kept.exists()) return;
    QFile file(SessionPath());
    const bool isOpen = kept.isFile() && file.open(QIODevice::ReadOnly);
    const QJsonObject object = isOpen ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    const QString id = object.value("account").toString();
    // An id and a token are the least that a session needs: the id becomes part of a registry
    // path, and the token leads to the session object. A file that is not JSON ends here too, as
    // an empty object.
    if (!IsUsableId(id) || object.value("token").toString().isEmpty()) {
        // Kept aside rather than written over: it may be all that leads back to an anonymous account.
        const QString cause = kept.isDir() ? "it is a folder"
                              : !isOpen    ? "it cannot be opened: " + file.errorString()
                                           : "it holds no account";
        // Either an open file or an earlier kept copy could stop the rename: Windows refuses to
        // rename a file that is open this way, and QFile::rename refuses a name in use.
        file.close();
        const QString aside = Application::DataFolder() + '/' + kDamagedSessionFile;
        QFile::remove(aside);
        QFile::rename(SessionPath(), aside);
        Log::Warning(QString("The sign-in kept on this device is unreadable (%1); it is kept as %2 and the device is "
                             "signed out")
                         .arg(cause, kDamagedSessionFile));
        OnKeptSignInLost(kSessionFile, kDamagedSessionFile);
        return;
    }
    // The display name is not in the file; it follows from the anonymous flag.
    session = Session{.user = {.id = id,
                               .displayName = object.value("anonymous").toBool() ? "Anonymous" : "Player",
                               .isAnonymous = object.value("anonymous").toBool(),
                               .providers = ProvidersOf(object.value("providers"))},
                      .identities = IdentitiesOf(object.value("identities")),
                      .token = object.value("token").toString(),
                      .signedInAt = QDateTime::fromString(object.value("signedInAt").toString(), Qt::ISODateWithMs)};
}

// The order matters. Loading first keeps a later LoadSession from putting the file's session over
// the new one, and OnStateChanged runs last, when the session and the generation are already the
// new ones.
void ChangeAccount(std::optional<Session> next) {
    LoadSession();
    session = std::move(next);
    ++generation;
    StoreSession();
    OnStateChanged();
}

// The registry, beside the file store.
namespace Registry {

constexpr qint64 kMaxObjectBytes = 64 * 1024;

QString UserPath(const QString& id) {
    return "/accounts/users/" + id;
}
QString IdentityPath(const QString& identity) {
    return "/accounts/identities/" + identity;
}
// The name of the object does not give the token away, yet a device that has the token can work
// out the path again.
QString SessionObjectPath(const QString& token) {
    return "/accounts/sessions/" + Hash(token.toUtf8());
}
// The hash gives a name of 64 hex digits, whatever the length of the code.
QString SpentCodePath(const QString& code) {
    return "/accounts/spent-codes/" + Hash(code.toUtf8());
}

QByteArray Bytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A store that cannot be reached is the network's fault; anything else the store says is the service's.
[[noreturn]] void FailFromStore(const std::exception_ptr& failure) {
    // A SignInError, such as the one Read throws for a damaged object, goes on unchanged, so its
    // text is not wrapped twice. An exception that is no Error matches neither handler and leaves
    // with its own type.
    try {
        std::rethrow_exception(failure);
    } catch (const SignInError&) {
        throw;
    } catch (const Error& error) {
        if (OutsideServices::Mode(OutsideService::FileStore) == ServiceMode::Offline) {
            throw SignInError(QString(kNetworkError) + ' ' + error.what());
        }
        throw SignInError(QString(kInternalError) + ' ' + error.what());
    }
}

// None when the store has no such object.
Task<std::optional<QJsonObject>> Read(QString path) {
    try {
        const QByteArray bytes = co_await FileStore::Get(path, kMaxObjectBytes, {});
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        if (!document.isObject()) throw SignInError(QString(kInternalError) + " The account registry is damaged");
        co_return document.object();
    } catch (const MissingObjectError&) {
        // Has to stand before the general handler, which would turn an absent object into a
        // failure.
        co_return std::nullopt;
    } catch (...) {
        FailFromStore(std::current_exception());
    }
}

Task<> Write(QString path, QJsonObject object) {
    try {
        co_await FileStore::Put(path, Bytes(object), {}, {});
    } catch (...) {
        FailFromStore(std::current_exception());
    }
}

// False when the path already has an object. This is how the registry settles who came first for a
// user id, an identity or a code.
Task<bool> WriteNew(QString path, QJsonObject object) {
    try {
        co_return co_await FileStore::PutNew(path, Bytes(object));
    } catch (...) {
        FailFromStore(std::current_exception());
    }
}

// Removing what is already gone counts as done, so a removal can be repeated.
Task<> Remove(QString path) {
    try {
        co_await FileStore::Delete(path);
    } catch (const MissingObjectError&) {
    } catch (...) {
        FailFromStore(std::current_exception());
    }
}

QJsonObject UserJson(const User& user, const QMap<QString, QString>& identities) {
    return {{"id", user.id},
            {"anonymous", user.isAnonymous},
            {"providers", ProvidersJson(user)},
            {"identities", IdentitiesJson(identities)}};
}

// An account as the registry stores it. AddEntry and UnlinkWithin keep the user's provider list
// and the identities in step, the latter being provider id to identity key.
struct Account {
    User user;
    QMap<QString, QString> identities;
};

Task<std::optional<Account>> ReadUser(QString id) {
    const std::optional<QJsonObject> object = co_await Read(UserPath(id));
    if (!object) co_return std::nullopt;
    // The object must repeat the id of its path, so one without an id, or one filed under another
    // account's path, counts as damage and not as an account.
    if (object->value("id").toString() != id) {
        throw SignInError(QString(kInternalError) + " The account registry is damaged");
    }
    const bool isAnonymous = object->value("anonymous").toBool();
    co_return Account{.user = {.id = id,
                               .displayName = isAnonymous ? "Anonymous" : "Player",
                               .isAnonymous = isAnonymous,
                               .providers = ProvidersOf(object->value("providers"))},
                      .identities = IdentitiesOf(object->value("identities"))};
}

// The account that holds the identity. A claim left by an account that is gone (a deletion cut short) is dropped.
Task<std::optional<Account>> OwnerOf(QString identity) {
    const std::optional<QJsonObject> claim = co_await Read(IdentityPath(identity));
    if (!claim) co_return std::nullopt;
    const QString owner = claim->value("account").toString();
    if (!IsUsableId(owner)) {
        Log::Warning("The account registry names an account that cannot be: the claim on an identity is dropped");
    } else if (std::optional<Account> account = co_await ReadUser(owner)) {
        co_return account;
    }
    // Reached when the claim names an unusable id or an account that has no object. If the claim
    // stayed, WriteNew would keep refusing the identity's path, and the loop in AccountOfIdentity
    // would not end.
    co_await Remove(IdentityPath(identity));
    co_return std::nullopt;
}

// A new account under an id that nobody has: the wanted one when it is free, else a fresh one.
Task<Account> CreateUser(Account account, QString wantedId = {}, QString prefix = {}) {
    // A fresh id has 28 characters with the prefix counted in: a prefix of 4 leaves 24 random
    // ones.
    const auto fresh = [&] { return prefix + RandomText(28 - prefix.size()); };
    // The wanted id gets one try; if it is taken, fresh ids follow until one is free. The write
    // itself claims the id, with no look beforehand that another device could overtake. A store
    // failure throws and so ends the loop.
    for (account.user.id = IsUsableId(wantedId) ? wantedId : fresh();; account.user.id = fresh()) {
        if (co_await WriteNew(UserPath(account.user.id), UserJson(account.user, account.identities))) {
            co_return account;
        }
    }
}

// The registry gets the account id under the token's hash, which ReloadWithin later takes as proof
// that the session still stands. The device changes only when the caller passes the result to
// ChangeAccount.
Task<Session> OpenSession(Account account) {
    Session opened{
        .user = account.user, .identities = account.identities, .token = RandomText(40), .signedInAt = Time::UtcNow()};
    co_await WriteNew(SessionObjectPath(opened.token), {{"account", opened.user.id}});
    co_return opened;
}

// Best effort: a session left behind proves nothing once the device has forgotten its token.
Task<> CloseSession(QString token) {
    // Callers start this without awaiting it, so a failure is swallowed here; nobody would be
    // there to take it.
    try {
        co_await FileStore::Delete(SessionObjectPath(token));
    } catch (...) {
    }
}

}  // namespace Registry

// An operation that its bound gave up on changes nothing on the device when it ends after all.
struct Attempt {
    // Set by Bounded and checked by the operation, through RequireAttempt, before it changes the
    // session.
    bool isAbandoned = false;
};

// Bounded has already reported the timeout by then, so this exception ends in Forget. What the
// operation wrote to the registry before this check stays there.
void RequireAttempt(const Ref<Attempt>& attempt) {
    if (attempt->isAbandoned) throw SignInCancelledError(kCancelled);
}

// Takes the outcome of an operation that was given up on, so that its failure is nobody's.
template <class T>
Task<> Forget(Task<T> operation) {
    co_await UntilEnded(operation);
    try {
        operation.Result();
    } catch (...) {
    }
}

// A cloud that does not answer within a minute counts as unreachable, as a stalled connection would.
template <class T>
Task<T> Bounded(Task<T> operation, Ref<Attempt> attempt) {
    const double deadline = Time::RealNow() + kPatienceSeconds;
    co_await Until([operation, deadline] { return operation.IsCompleted() || Time::RealNow() >= deadline; });
    // Completion decides, not the clock: an operation that has ended by now keeps its outcome even
    // when the deadline has passed.
    if (!operation.IsCompleted()) {
        // Raised before the error leaves, so that the operation cannot change the session after
        // its caller was told that it failed.
        attempt->isAbandoned = true;
        Forget(operation);
        throw SignInError(QString(kNetworkError) + " the cloud did not answer in time");
    }
    // The operation has ended, so this gives its value or rethrows its failure.
    co_return co_await operation;
}

Task<> ReachCloud() {
    try {
        co_await OutsideServices::Reach(OutsideService::SignIn);
    } catch (const OutsideServiceError& error) {
        // The exception does not say which mode caused it, so the mode is asked again: offline is
        // worded as a network error, a failing service as an internal one.
        if (OutsideServices::Mode(OutsideService::SignIn) == ServiceMode::Offline) {
            throw SignInError(QString(kNetworkError) + ' ' + error.what());
        }
        throw SignInError(QString(kInternalError) + ' ' + error.what());
    }
}

// Compares by id. The session is returned as a copy, because `session` may be replaced or emptied
// while the caller awaits.
Session RequireCurrent(const User& user) {
    LoadSession();
    if (!session || session->user.id != user.id) throw SignInError(kNotCurrent);
    return *session;
}

// The caller notes `generation` before its first await and passes it here afterwards. Comparing
// account ids would miss a sign-out followed by a sign-in to the same account; the count shows it,
// going from 3 to 5.
void RequireGeneration(int started) {
    if (generation != started) throw SignInCancelledError(kCancelled);
}

// The same identity gives the same key on every device, which is how a second device finds the
// claim. The hash also fits into a path whatever characters the identity has.
QString IdentityKey(const QString& identity) {
    return Hash("games identity " + identity.toUtf8());
}

// A code is the payload and its HMAC, each in base64url, joined by a dot. That alphabet has no
// dot, so Redeem can split there. The nonce makes two codes for one identity differ, so that each
// can be spent.
QString IssueCode(const QString& identity) {
    const QByteArray payload = QJsonDocument(QJsonObject{{"identity", identity}, {"nonce", RandomText(24)}})
                                   .toJson(QJsonDocument::Compact)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QByteArray mac = QMessageAuthenticationCode::hash(payload, kCodeKey, QCryptographicHash::Sha256);
    return payload + '.' + mac.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Checks the code and spends it; gives the key under which the registry files its identity.
Task<QString> Redeem(Credential credential) {
    // A credential from EmailCredential carries another provider id and ends here.
    if (credential.ProviderId() != GamesProviderId()) throw SignInError(kBadCode);
    const QString code = CredentialAccess::Secret(credential);
    const QStringList parts = code.split('.');
    if (parts.size() != 2) throw SignInError(kBadCode);
    const QByteArray payload = parts[0].toLatin1();
    const QByteArray mac = QMessageAuthenticationCode::hash(payload, kCodeKey, QCryptographicHash::Sha256)
                               .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // The MAC covers the payload in its encoded form, so it is compared before anything in the
    // payload is decoded or believed.
    if (mac != parts[1].toLatin1()) throw SignInError(kBadCode);
    const QString identity = QJsonDocument::fromJson(QByteArray::fromBase64(payload, QByteArray::Base64UrlEncoding))
                                 .object()
                                 .value("identity")
                                 .toString();
    if (identity.isEmpty()) throw SignInError(kBadCode);
    // Spending comes last, so a malformed code leaves no record. A second use finds the object
    // there and is refused. The code stays spent when a later step of the caller fails, and
    // another attempt then needs a new one.
    if (!co_await Registry::WriteNew(Registry::SpentCodePath(code),
                                     {{"spent", Time::UtcNow().toString(Qt::ISODate)}})) {
        throw SignInError(kBadCode);
    }
    co_return IdentityKey(identity);
}

// Also turns an anonymous account into a player's: one without providers ends with the own
// provider first and the given one after it. Adding a provider that is already listed leaves the
// list alone and sets its identity again.
void AddEntry(Registry::Account& account, const QString& providerId, const QString& identity) {
    const auto has = [&](const QString& id) {
        return std::ranges::any_of(account.user.providers, [&](const ProviderEntry& e) { return e.providerId == id; });
    };
    if (!has(OwnProviderId()))
        account.user.providers.insert(account.user.providers.begin(), ProviderEntry{OwnProviderId()});
    if (!has(providerId)) account.user.providers.push_back(ProviderEntry{providerId});
    account.user.isAnonymous = false;
    account.user.displayName = "Player";
    account.identities[providerId] = identity;
}

// The account that holds the identity, which lists it; made when nobody holds it.
Task<Registry::Account> AccountOfIdentity(QString identity) {
    while (true) {
        if (std::optional<Registry::Account> owner = co_await Registry::OwnerOf(identity)) {
            // The claim decides who owns the identity. An account can hold the claim without
            // listing the identity when a link or an unlink stopped between its two writes; the
            // account is brought into line here.
            if (owner->identities.value(GamesProviderId()) != identity) {
                AddEntry(*owner, GamesProviderId(), identity);
                co_await Registry::Write(Registry::UserPath(owner->user.id),
                                         Registry::UserJson(owner->user, owner->identities));
            }
            co_return *owner;
        }
        // The account is made before the claim, because OwnerOf drops a claim whose account does
        // not exist. Of two devices that get this far together, one has its claim written; the
        // other removes its account and finds the winner's in the next round.
        Registry::Account fresh;
        AddEntry(fresh, GamesProviderId(), identity);
        fresh = co_await Registry::CreateUser(fresh);
        if (co_await Registry::WriteNew(Registry::IdentityPath(identity), {{"account", fresh.user.id}})) {
            co_return fresh;
        }
        // Another device made the account first.
        co_await Registry::Remove(Registry::UserPath(fresh.user.id));
    }
}

Task<User> SignInAnonymouslyWithin(Ref<Attempt> attempt) {
    co_await ReachCloud();
    // A device that is signed in, anonymously or not, keeps its account, and no new one is made.
    if (const std::optional<User> user = CurrentUser()) co_return *user;
    // Earlier versions kept a bare anonymous id in the preferences; a player who had one keeps it. Otherwise the
    // start of the new id is drawn from the identifiers' stream, as it always was, so that a seeded run draws the same
    // decoration as before; the rest makes it unique among devices.
    const QString oldId = Preferences::GetString(kOldUserKey);
    // The prefix has at most four characters: 999999 in base 36 is "lflr". CreateUser fills the
    // rest of the id.
    const QString prefix = IsUsableId(oldId) ? "" : QString::number(Random::Independent().Next() % 1'000'000, 36);
    const Registry::Account account =
        co_await Registry::CreateUser({.user = {.displayName = "Anonymous", .isAnonymous = true}}, oldId, prefix);
    const Session opened = co_await Registry::OpenSession(account);
    // Dropped only after the account exists, so a store that fails in CreateUser leaves the old id
    // for the next try.
    Preferences::DeleteKey(kOldUserKey);
    // Another sign-in may have ended meanwhile; the account made here is then left unused.
    if (const std::optional<User> user = CurrentUser()) co_return *user;
    RequireAttempt(attempt);
    ChangeAccount(opened);
    co_return opened.user;
}

}  // namespace

QString GamesProviderId() {
    return "platform-games";
}

QString OwnProviderId() {
    return "vellmoor-cloud";
}

// Nothing is checked here; a wrong code shows only when Redeem reads the credential.
Credential GamesCredential(const QString& serverAuthCode) {
    Credential credential;
    credential.providerId_ = GamesProviderId();
    credential.secret_ = serverAuthCode;
    return credential;
}

QString EmailProviderId() {
    return "password";
}

Credential EmailCredential(const QString& email, const QString& password) {
    Credential credential;
    credential.providerId_ = EmailProviderId();
    // Only the service ever reads the pair; the address alone would not make it a secret.
    credential.secret_ = QJsonDocument(QJsonObject{{"email", email}, {"password", password}}).toJson();
    return credential;
}

// An id becomes the last part of a registry path, so separators and ".." are refused, as they
// could lead to another object. "a.b" passes, "a/b" and "a..b" do not.
bool IsUsableId(const QString& id) {
    return !id.isEmpty() && !id.contains('/') && !id.contains('\\') && !id.contains("..");
}

// The first call may read the sign-in file. The user is a copy and does not follow later changes
// of the session.
std::optional<User> CurrentUser() {
    LoadSession();
    if (!session) return std::nullopt;
    return session->user;
}

// Any failure, the timeout of Bounded included, arrives inside an aggregate, where IsCancellation
// can still find a cancellation. ReAuthenticate does the same, while the other operations pass
// their errors on bare.
Task<User> SignInAnonymously() {
    try {
        const auto attempt = std::make_shared<Attempt>();
        co_return co_await Bounded(SignInAnonymouslyWithin(attempt), attempt);
    } catch (...) {
        throw SignInAggregateError({std::current_exception()});
    }
}

Task<User> SignInWithCredentialWithin(Ref<Attempt> attempt, Credential credential) {
    // Noted before the first await, so that any change of account in the meantime cancels this
    // sign-in.
    const int started = generation;
    co_await ReachCloud();
    const Registry::Account account = co_await AccountOfIdentity(co_await Redeem(credential));
    const Session opened = co_await Registry::OpenSession(account);
    // Nothing is awaited from here to ChangeAccount, so what the two checks found still holds when
    // the session is replaced.
    RequireGeneration(started);
    RequireAttempt(attempt);
    // The old token has to be read before ChangeAccount replaces the session that holds it.
    if (session) Registry::CloseSession(session->token);
    ChangeAccount(opened);
    co_return opened.user;
}

// Does not wait for the cloud, so the device is signed out even when the registry cannot be
// reached. Without a session it does nothing, and OnStateChanged is not called.
void SignOut() {
    LoadSession();
    if (!session) return;
    Registry::CloseSession(session->token);
    ChangeAccount(std::nullopt);
}

Task<User> ReloadWithin(Ref<Attempt> attempt, User user) {
    const Session current = RequireCurrent(user);
    co_await ReachCloud();
    const std::optional<QJsonObject> proof = co_await Registry::Read(Registry::SessionObjectPath(current.token));
    const std::optional<Registry::Account> account = co_await Registry::ReadUser(current.user.id);
    // The account may have changed during the reads. What they found says nothing about the new
    // one, which must not be signed out for it.
    if (!session || session->user.id != current.user.id) throw SignInCancelledError(kCancelled);
    RequireAttempt(attempt);
    // Signs the device out when the account is gone, or when the session object is missing or
    // names another account. A read that fails throws further up and leaves the session alone, so
    // a network error does not sign the player out.
    if (!account || !proof || proof->value("account").toString() != current.user.id) {
        ChangeAccount(std::nullopt);
        throw SignInError(account ? kSessionGone : kUserGone);
    }
    // Set directly and not through ChangeAccount: the account is the same one, so the generation
    // stays and OnStateChanged is not called.
    session->user = account->user;
    session->identities = account->identities;
    StoreSession();
    co_return session->user;
}

Task<std::optional<SignInResult>> LinkWithin(Ref<Attempt> attempt, User user, Credential credential) {
    RequireCurrent(user);
    co_await ReachCloud();
    const QString identity = co_await Redeem(credential);
    std::optional<Registry::Account> account = co_await Registry::ReadUser(user.id);
    if (!account) throw SignInError(kUserGone);
    const QString held = account->identities.value(credential.ProviderId());
    // An account holds one identity per provider. Linking the same one again passes and repeats
    // the write; a different one is refused.
    if (!held.isEmpty() && held != identity) throw SignInError("User has already been linked to the given provider.");

    std::optional<Registry::Account> owner = co_await Registry::OwnerOf(identity);
    // The claim is written before the account, so that WriteNew settles a race between two
    // accounts. If it gives false, somebody claimed the identity since the first look, and the
    // second look tells who. When that is this same account, the link goes on.
    if (!owner && !co_await Registry::WriteNew(Registry::IdentityPath(identity), {{"account", user.id}})) {
        owner = co_await Registry::OwnerOf(identity);
    }
    if (owner && owner->user.id != user.id) throw AccountLinkError(kAlreadyOwned, std::nullopt);

    AddEntry(*account, credential.ProviderId(), identity);
    co_await Registry::Write(Registry::UserPath(user.id), Registry::UserJson(account->user, account->identities));
    // The registry has the link by now. Ending here keeps it from the session only, and a later
    // Reload of the account reads it.
    if (!session || session->user.id != user.id) throw SignInCancelledError(kCancelled);
    RequireAttempt(attempt);
    session->user = account->user;
    session->identities = account->identities;
    StoreSession();
    co_return SignInResult{account->user};
}

Task<User> UnlinkWithin(Ref<Attempt> attempt, User user, QString providerId) {
    RequireCurrent(user);
    co_await ReachCloud();
    std::optional<Registry::Account> account = co_await Registry::ReadUser(user.id);
    if (!account) throw SignInError(kUserGone);
    const auto entry = std::ranges::find(account->user.providers, providerId, &ProviderEntry::providerId);
    // The own provider is refused like one that is not listed, so an unlink cannot take it from
    // the account.
    if (providerId == OwnProviderId() || entry == account->user.providers.end()) {
        throw SignInError("User was not linked to an account with the given provider.");
    }
    account->user.providers.erase(entry);
    const QString identity = account->identities.take(providerId);
    // The account first: a claim that outlives it only brings the identity back to this account at its next sign-in.
    co_await Registry::Write(Registry::UserPath(user.id), Registry::UserJson(account->user, account->identities));
    if (!identity.isEmpty()) {
        const std::optional<QJsonObject> claim = co_await Registry::Read(Registry::IdentityPath(identity));
        // Freed only while it still names this account, so that a claim another account holds
        // stays untouched.
        if (claim && claim->value("account").toString() == user.id) {
            co_await Registry::Remove(Registry::IdentityPath(identity));
        }
    }
    RequireAttempt(attempt);
    // Unlike in LinkWithin, a change of account is no error here: the session is left as it is,
    // and the caller still gets the unlinked user.
    if (session && session->user.id == user.id) {
        session->user = account->user;
        session->identities = account->identities;
        StoreSession();
    }
    co_return account->user;
}

Task<> ReAuthenticateWithin(Ref<Attempt> attempt, User user, Credential credential) {
    {
        RequireCurrent(user);
        const int started = generation;
        co_await ReachCloud();
        // Asks OwnerOf and not AccountOfIdentity, so an identity that nobody holds is an error and
        // no account is made for it.
        const std::optional<Registry::Account> owner = co_await Registry::OwnerOf(co_await Redeem(credential));
        if (!owner || owner->user.id != user.id) {
            throw SignInError("The supplied credentials do not correspond to the previously signed in user.");
        }
        // With the generation unchanged, `session` is still the one that RequireCurrent saw, so it
        // can be used below without a test for empty.
        RequireGeneration(started);
        RequireAttempt(attempt);
        // DeleteWithin measures the age of the sign-in from this time, so a player refused there
        // can try again after this.
        session->signedInAt = Time::UtcNow();
        StoreSession();
    }
}

Task<> DeleteWithin(Ref<Attempt> attempt, User user) {
    const Session current = RequireCurrent(user);
    co_await ReachCloud();
    const double recentSeconds = Settings::Text("sign_in/recent_login_minutes").toDouble() * 60;
    // With a setting of 5 the limit is 300 seconds: a sign-in 300 seconds old passes, and one 301
    // seconds old is refused. A sign-in time that could not be parsed is refused as well.
    if (!current.signedInAt.isValid() || current.signedInAt.secsTo(Time::UtcNow()) > recentSeconds) {
        throw SignInError(QString(kRecentLoginRequired) + " Log in again before retrying this request.");
    }
    // Read before the removal, since the account object is what names the identities to free.
    const std::optional<Registry::Account> account = co_await Registry::ReadUser(user.id);
    co_await Registry::Remove(Registry::UserPath(user.id));
    // Claims of a removed account count for nothing (see OwnerOf); freeing them here only tidies the registry.
    for (const QString& identity : account ? account->identities.values() : QStringList{}) {
        const std::optional<QJsonObject> claim = co_await Registry::Read(Registry::IdentityPath(identity));
        if (claim && claim->value("account").toString() == user.id) {
            co_await Registry::Remove(Registry::IdentityPath(identity));
        }
    }
    Registry::CloseSession(current.token);
    // An abandoned deletion leaves the session in place although the registry's part is done;
    // ReloadWithin signs the device out once it finds the account gone.
    RequireAttempt(attempt);
    if (session && session->user.id == user.id) ChangeAccount(std::nullopt);
}

// The operation and Bounded share one Attempt, so that giving up in the one is seen in the other.
// The wrappers that follow are built the same way.
Task<User> SignInWithCredential(Credential credential) {
    const auto attempt = std::make_shared<Attempt>();
    return Bounded(SignInWithCredentialWithin(attempt, std::move(credential)), attempt);
}

Task<User> Reload(User user) {
    const auto attempt = std::make_shared<Attempt>();
    return Bounded(ReloadWithin(attempt, std::move(user)), attempt);
}

Task<std::optional<SignInResult>> Link(User user, Credential credential) {
    const auto attempt = std::make_shared<Attempt>();
    return Bounded(LinkWithin(attempt, std::move(user), std::move(credential)), attempt);
}

Task<User> Unlink(User user, QString providerId) {
    const auto attempt = std::make_shared<Attempt>();
    return Bounded(UnlinkWithin(attempt, std::move(user), std::move(providerId)), attempt);
}

Task<> ReAuthenticate(User user, Credential credential) {
    try {
        const auto attempt = std::make_shared<Attempt>();
        co_await Bounded(ReAuthenticateWithin(attempt, std::move(user), std::move(credential)), attempt);
    } catch (...) {
        throw SignInAggregateError({std::current_exception()});
    }
}

Task<> Delete(User user) {
    const auto attempt = std::make_shared<Attempt>();
    return Bounded(DeleteWithin(attempt, std::move(user)), attempt);
}

}  // namespace CloudSignIn

namespace {

// Lasts for the run only; neither the authentication nor the code is written to disk. `code` is
// the last one issued and stays here after it has been handed out.
struct GamesState {
    std::optional<GamesSignIn::Configuration> configuration;
    bool isAuthenticated = false;
    std::optional<QString> code;
};

GamesState games;

// Gives the device's identity, or the reason there is none.
Task<std::pair<QString, QString>> ReachGames() {
    // One half of the pair is empty: an identity comes without a reason, and a reason without an
    // identity. Both callers decide by the identity.
    try {
        co_await OutsideServices::Reach(OutsideService::GamesSignIn);
    } catch (const OutsideServiceError&) {
        co_return std::pair<QString, QString>{"",
                                              OutsideServices::Mode(OutsideService::GamesSignIn) == ServiceMode::Offline
                                                  ? "The games service cannot be reached"
                                                  : "The games service has failed"};
    }
    const QString identity = Settings::Text("sign_in/games_identity");
    if (identity.isEmpty()) co_return std::pair<QString, QString>{"", "No games account is set up on this device"};
    co_return std::pair<QString, QString>{identity, ""};
}

// The state is set before `done` runs, so the callback can already use ServerAuthCode. A failure
// leaves the earlier state as it was.
Task<> AuthenticateLater(std::function<void(bool, QString)> done) {
    const auto [identity, problem] = co_await ReachGames();
    if (!identity.isEmpty()) {
        games.isAuthenticated = true;
        // Relies on the configuration being set, which Activate makes sure of by throwing without
        // one.
        if (games.configuration->requestServerAuthCode) games.code = CloudSignIn::IssueCode(identity);
    }
    done(!identity.isEmpty(), problem);
}

Task<> RequestCodeLater(bool allowReauthentication, std::function<void(std::optional<QString>)> done) {
    const auto [identity, problem] = co_await ReachGames();
    // Without allowReauthentication a code goes only to a player who is already authenticated.
    // With it, a successful request authenticates the player as well.
    if (identity.isEmpty() || (!games.isAuthenticated && !allowReauthentication)) {
        done(std::nullopt);
        co_return;
    }
    games.isAuthenticated = true;
    // Made anew for each request, because the registry redeems a code once.
    games.code = CloudSignIn::IssueCode(identity);
    done(games.code);
}

}  // namespace

// Replaces an earlier configuration, but keeps an authentication or a code that was already
// obtained.
void GamesSignIn::Initialize(Configuration configuration) {
    games.configuration = configuration;
}

GamesSignIn& GamesSignIn::Activate() {
    if (!games.configuration) throw Error("The games sign-in is activated before it is initialised");
    static GamesSignIn instance;
    return instance;
}

void GamesSignIn::Authenticate(std::function<void(bool success, QString error)> done) {
    AuthenticateLater(std::move(done));
}

bool GamesSignIn::IsAuthenticated() const {
    return games.isAuthenticated;
}

// Gives the same code at each call until another is issued. As Redeem takes it once, a further
// cloud sign-in needs one from RequestServerAuthCode.
std::optional<QString> GamesSignIn::ServerAuthCode() const {
    return games.isAuthenticated ? games.code : std::nullopt;
}

void GamesSignIn::RequestServerAuthCode(bool allowReauthentication,
                                        std::function<void(std::optional<QString> code)> done) {
    RequestCodeLater(allowReauthentication, std::move(done));
}

// Ends the games sign-in only; the cloud session goes on until CloudSignIn::SignOut.
void GamesSignIn::SignOut() {
    games.isAuthenticated = false;
    games.code.reset();
}

}  // namespace vellmoor
