/*
 * Checks accounts, their links to outside identities and the session kept on the device, against a
 * registry of JSON objects in a file store. A login provider turns the player's identity into a
 * credential, whose code is good for one use; CloudSignIn spends it to link, sign in or
 * re-authenticate, and writes the session to the data folder. The Devices tests run several
 * installs on one store, each launch in its own process, so they also cover restarts and kills.
 * The SignIn tests stay in one process, where they can move the clock and switch the services off.
 */
#include <sys/stat.h>

#include <QDirIterator>
#include <QJsonDocument>
#include <csignal>

#include "cloud/signin/login_providers.h"
#include "core/logging/logger.h"
#include "platform/async/time.h"
#include "platform/services/file_store.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/engine_test.h"
#include "support/web_dav_server.h"

namespace vellmoor {
namespace {

using CloudSignIn::Credential;
using CloudSignIn::User;
using testing::HasSubstr;
using testing::IsEmpty;

// The logger is told to write in production too, so that the tests can look for the provider's
// messages, or for their absence.
Ref<PlatformGamesLoginProvider> MakeProvider() {
    LoggerConfig everything;
    everything.LogOnProductionEnvironment = true;
    return std::make_shared<PlatformGamesLoginProvider>(std::make_shared<Logger>(everything));
}

// A server auth code of the device's games identity, as the login provider makes it into a credential.
Credential FreshCredential(Harness& device) {
    // Each use spends the code, so call this again for every step that needs a credential.
    const std::optional<Credential> credential =
        device.Await(MakeProvider()->Login(NullAuthenticationParameters::SharedInstance()));
    // A failed login gives an empty result instead of throwing, so it is turned into an error
    // here, before a test goes on without a credential.
    if (!credential) throw Error("The games sign-in gave no credential");
    return *credential;
}

bool HasEntry(const User& user, const QString& providerId) {
    return std::ranges::any_of(user.providers, [&](const auto& entry) { return entry.providerId == providerId; });
}

QString SessionFile() {
    return Application::DataFolder() + "/sign-in.json";
}

// Whether the file may be read or written by anyone but its owner.
bool IsOpenToOthers(const QString& path) {
    struct stat status{};
    // The mask covers all the rights of the group and of others: 0644 leaves 0044 and counts as
    // open, 0600 leaves nothing. A file that cannot be examined counts as open too, so a missing
    // file fails the test instead of passing it.
    return stat(path.toLocal8Bit().constData(), &status) != 0 || (status.st_mode & 0077) != 0;
}

// Every object of the registry is a whole JSON object.
void ExpectWholeRegistry(const QString& store) {
    // A store without an accounts folder gives no files and passes, so this says nothing of
    // whether an account was made.
    for (QDirIterator it(store + "/accounts", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (path.endsWith(".metadata")) continue;
        EXPECT_TRUE(QJsonDocument::fromJson(ReadWholeFile(path)).isObject()) << path.toStdString();
    }
}

// Installs of the game, each a data folder of its own launched in a process of its own, on one file store.
class Devices : public RestartFixture<Harness> {
protected:
    // Launches the install in that data folder, with that games identity, on the store.
    void Play(const QString& device, const QString& identity, const std::function<void(Harness&)>& play) {
        // The folder must be set before the launch, which reads it, and the settings inside it,
        // before the first call that reaches the store.
        options.dataFolder = folder.filePath(device);
        Launch([&](Harness& harness) {
            Settings::Set("hosts/file_store", store);
            Settings::Set("sign_in/games_identity", identity);
            play(harness);
        });
    }

    // What one launch found, for a later one.
    void Keep(const QString& name, const QString& value) {
        // A launch is a process of its own, so a variable set inside it is lost to the test and to
        // later launches. A file in the shared folder outlives it.
        WriteWholeFile(folder.filePath("kept-" + name), value.toUtf8());
    }
    QString Kept(const QString& name) { return ReadWholeFile(folder.filePath("kept-" + name)); }

    // A test may change this between launches; each launch takes the value of that moment.
    QString store = folder.filePath("store");
};

TEST_F(Devices, TwoInstallsThatSignInWithOneGamesIdentityReachOneAccount) {
    // One server serves the whole test, since its root is looked through after the loop.
    const WebDavServer server;
    for (const QString& kind : {"folder", "webdav"}) {
        SCOPED_TRACE(kind.toStdString());
        // Both rounds run the same story. The installs are named after the kind of store, so that
        // the second round does not start with the sessions of the first.
        store = kind == "folder" ? folder.filePath("store") : server.Url();
        const QString a = kind + "-a";
        const QString b = kind + "-b";

        Play(a, "ana", [&](Harness& device) {
            const User anonymous = device.Await(CloudSignIn::SignInAnonymously());
            EXPECT_TRUE(anonymous.isAnonymous);
            const Credential credential = FreshCredential(device);
            const auto linked = device.Await(CloudSignIn::Link(anonymous, credential));
            ASSERT_TRUE(linked);
            // Linking keeps the account and only adds the identity to it, so a guest's id, and
            // what hangs on it, stays valid.
            EXPECT_EQ(linked->user.id, anonymous.id);
            EXPECT_FALSE(linked->user.isAnonymous);
            EXPECT_TRUE(HasEntry(linked->user, CloudSignIn::GamesProviderId()));
            Keep(a, anonymous.id);

            // The code is a secret: not in the log, not in the session file, which only the user may read.
            const QString code = GamesSignIn::Activate().ServerAuthCode().value();
            EXPECT_THAT(device.Logged(code), IsEmpty());
            EXPECT_FALSE(ReadWholeFile(SessionFile()).contains(code.toUtf8()));
            EXPECT_FALSE(IsOpenToOthers(SessionFile()));
        });

        Play(b, "ana", [&](Harness& device) {
            const User anonymous = device.Await(CloudSignIn::SignInAnonymously());
            // Until it shows its games identity, a second install is a guest of its own.
            EXPECT_NE(anonymous.id, Kept(a));
            const Credential credential = FreshCredential(device);
            // Caught by hand, not with EXPECT_THROW, because the error itself is looked into: it
            // brings no credential to go on with.
            try {
                device.Await(CloudSignIn::Link(anonymous, credential));
                ADD_FAILURE() << "The link of an identity that another account holds went through";
            } catch (const CloudSignIn::AccountLinkError& error) {
                EXPECT_FALSE(error.UpdatedCredential());
            }
            // The refused link spent the code: signing in there takes a fresh one.
            EXPECT_THROW(device.Await(CloudSignIn::SignInWithCredential(credential)), SignInError);
            // Neither the refused link nor the refused sign-in may throw the guest out.
            EXPECT_EQ(CloudSignIn::CurrentUser()->id, anonymous.id);

            // A refresh gets a new code for the same identity, and signing in with it moves this
            // install from its guest account to the one that the first install linked.
            const auto refreshed = device.Await(MakeProvider()->RefreshCredential({}));
            EXPECT_EQ(device.Await(CloudSignIn::SignInWithCredential(refreshed.value())).id, Kept(a));
        });

        Play(b, "ana", [&](Harness& device) {
            // The session comes from the file that the previous launch left, without a new
            // sign-in; Reload then confirms it with the registry.
            ASSERT_TRUE(CloudSignIn::CurrentUser());
            EXPECT_EQ(device.Await(CloudSignIn::Reload(*CloudSignIn::CurrentUser())).id, Kept(a));
        });

        // Another identity on the same store is linked without conflict and keeps its own account.
        Play(kind + "-c", "bo", [&](Harness& device) {
            const User anonymous = device.Await(CloudSignIn::SignInAnonymously());
            EXPECT_EQ(device.Await(CloudSignIn::Link(anonymous, FreshCredential(device)))->user.id, anonymous.id);
            EXPECT_NE(anonymous.id, Kept(a));
        });
    }
    ExpectWholeRegistry(folder.filePath("store"));
    ExpectWholeRegistry(server.Root());
}

TEST_F(Devices, AnAnonymousAccountSurvivesARestartAndAnotherDevicesDeletionSignsItOut) {
    Play("a", "ana", [&](Harness& device) {
        // An earlier version kept the anonymous id in the preferences; the player keeps it.
        Preferences::SetString("cloud_sign_in_user", "guest-1x2y");
        // With no session file yet, the sign-in takes over the id found in the preferences instead
        // of making a new one.
        const User user = device.Await(CloudSignIn::SignInAnonymously());
        EXPECT_EQ(user.id, "guest-1x2y");
        Keep("a", user.id);
        EXPECT_FALSE(IsOpenToOthers(SessionFile()));
    });
    // A session file that cannot be read is kept aside, not written over.
    Play("c", "ana", [&](Harness& device) { device.Await(CloudSignIn::SignInAnonymously()); });
    // Written by the test itself between two launches. The closing brace is missing, so the text
    // is not JSON.
    WriteWholeFile(folder.filePath("c/sign-in.json"), "{\"account\": \"../x\"");
    Play("c", "ana", [&](Harness& device) {
        // The damaged file counts as no session, so the start goes on signed out and a new guest
        // can be made.
        EXPECT_FALSE(CloudSignIn::CurrentUser());
        EXPECT_EQ(device.Await(CloudSignIn::SignInAnonymously()).isAnonymous, true);
    });
    // The copy must hold the old text unchanged.
    EXPECT_EQ(ReadWholeFile(folder.filePath("c/sign-in.damaged.json")), "{\"account\": \"../x\"");
    Play("a", "ana", [&](Harness& device) {
        ASSERT_TRUE(CloudSignIn::CurrentUser());
        EXPECT_EQ(CloudSignIn::CurrentUser()->id, Kept("a"));
        // Asking for an anonymous sign-in while a guest is signed in gives that guest back and
        // makes no second account.
        EXPECT_EQ(device.Await(CloudSignIn::SignInAnonymously()).id, Kept("a"));
        // The link gives the account an identity, by which the other install can reach and delete
        // it below.
        device.Await(CloudSignIn::Link(*CloudSignIn::CurrentUser(), FreshCredential(device)));
    });
    Play("b", "ana", [&](Harness& device) {
        const User user = device.Await(CloudSignIn::SignInWithCredential(FreshCredential(device)));
        EXPECT_EQ(user.id, Kept("a"));
        // Allowed without re-authentication because this install has only just signed in.
        device.Await(CloudSignIn::Delete(user));
        EXPECT_FALSE(CloudSignIn::CurrentUser());
        EXPECT_FALSE(QFile::exists(SessionFile()));
    });
    Play("a", "ana", [&](Harness& device) {
        int changes = 0;
        const Lifetime listening;
        CloudSignIn::OnStateChanged.Subscribe(listening, [&] { ++changes; });
        // This install still has its session, and learns of the deletion only by asking the
        // registry. The failed reload also signs it out, and listeners hear of that once.
        EXPECT_THAT([&] { device.Await(CloudSignIn::Reload(*CloudSignIn::CurrentUser())); },
                    testing::ThrowsMessage<SignInError>(HasSubstr("may have been deleted")));
        EXPECT_FALSE(CloudSignIn::CurrentUser());
        EXPECT_EQ(changes, 1);
        // The identity is free again, for a new account.
        EXPECT_NE(device.Await(CloudSignIn::SignInWithCredential(FreshCredential(device))).id, Kept("a"));
    });
}

// A kill at any frame of a link leaves every object of the registry whole, and the next start completes the link.
TEST_F(Devices, AKillDuringALinkLeavesTheRegistryWholeAndTheLinkCanBeMade) {
    // Each round stops one frame later than the one before, from none to 15, so that the kill
    // falls on different steps of the link.
    for (int frames = 0; frames < 16; ++frames) {
        SCOPED_TRACE(frames);
        const QString device = "kill-" + QString::number(frames);
        // A store and an install for each round, so that what one kill leaves behind cannot help
        // or harm the next.
        store = folder.filePath("store-" + QString::number(frames));
        options.dataFolder = folder.filePath(device);
        // Play is not used here, as this launch must end by a signal: the exit code is 128 + 9 =
        // 137. The store is therefore set by hand.
        EXPECT_EQ(ExitCodeOfLaunch([&](Harness& harness) {
                      Settings::Set("hosts/file_store", store);
                      const User anonymous = harness.Await(CloudSignIn::SignInAnonymously());
                      // Kept before the link begins, since nothing can be reported after the kill.
                      Keep(device, anonymous.id);
                      const Credential credential = FreshCredential(harness);
                      // Not awaited on purpose: the link moves on only with the frames stepped
                      // below. SIGKILL cannot be caught, so nothing is flushed or tidied up
                      // afterwards.
                      CloudSignIn::Link(anonymous, credential);
                      harness.Step(frames);
                      raise(SIGKILL);
                  }),
                  128 + SIGKILL);
        // Looked at before the next launch, which might otherwise mend what the kill left.
        ExpectWholeRegistry(store);
        Play(device, "player", [&](Harness& harness) {
            const User user = CloudSignIn::CurrentUser().value();
            EXPECT_EQ(user.id, Kept(device));
            // The kill may have come before or after the session learned of the link, and both are
            // right. If it came before, the same account must be able to link again, even where
            // the registry already holds part of it.
            if (user.isAnonymous) harness.Await(CloudSignIn::Link(user, FreshCredential(harness)));
            // The user held here is the copy from before the link, so the current state has to be
            // fetched.
            EXPECT_FALSE(harness.Await(CloudSignIn::Reload(user)).isAnonymous);
            // Comes in by the identity instead of the session, which shows that the claim points
            // to the same account.
            harness.Await(CloudSignIn::SignInWithCredential(FreshCredential(harness)));
            EXPECT_EQ(CloudSignIn::CurrentUser()->id, Kept(device));
        });
    }
}

using SignIn = EngineTest;

TEST_F(SignIn, UnlinkReauthenticationAndDeletionFollowTheRegistry) {
    const User anonymous = Await(CloudSignIn::SignInAnonymously());
    User user = Await(CloudSignIn::Link(anonymous, FreshCredential(*this)))->user;
    // The account's own entry is not counted, only the identities linked to it.
    EXPECT_EQ(CloudUserExtensions::LinkedProviders(user), 1);
    EXPECT_TRUE(CloudUserExtensions::IsLinkedWith(user, *MakeProvider()));

    // Unlinking frees the identity: signing in with it afterwards makes a new account.
    user = Await(CloudSignIn::Unlink(user, CloudSignIn::GamesProviderId()));
    EXPECT_FALSE(CloudUserExtensions::IsLinkedWith(user, *MakeProvider()));
    EXPECT_EQ(CloudUserExtensions::LinkedProviders(user), 0);
    // An account that was once linked does not turn back into a guest, though no identity is left
    // on it.
    EXPECT_FALSE(user.isAnonymous);
    // A second unlink finds nothing to remove and is refused, not passed over in silence.
    EXPECT_THROW(Await(CloudSignIn::Unlink(user, CloudSignIn::GamesProviderId())), SignInError);
    user = Await(CloudSignIn::SignInWithCredential(FreshCredential(*this)));
    EXPECT_NE(user.id, anonymous.id);

    // An old sign-in cannot delete; a re-authentication with a spent or fresh code decides.
    Time::SetWallClock(Time::UtcNow().addSecs(6 * 60));
    EXPECT_THAT([&] { Await(CloudSignIn::Delete(user)); },
                testing::ThrowsMessage<SignInError>(HasSubstr(CloudSignIn::kRecentLoginRequired)));
    // The same credential is used twice: the first use renews the sign-in, and the second fails
    // because the code is spent, without undoing the first.
    const Credential credential = FreshCredential(*this);
    Await(CloudSignIn::ReAuthenticate(user, credential));
    EXPECT_THROW(Await(CloudSignIn::ReAuthenticate(user, credential)), SignInAggregateError);
    // The anonymous account is not the one signed in, so the fresh re-authentication does not
    // cover it.
    EXPECT_THROW(Await(CloudSignIn::Delete(anonymous)), SignInError);
    Await(CloudSignIn::Delete(user));
    EXPECT_FALSE(CloudSignIn::CurrentUser());
    // Deletion removes the account's object from the registry and frees its identity, not just the
    // session on this device.
    EXPECT_FALSE(Await(FileStore::Exists("/accounts/users/" + user.id)));
    EXPECT_NE(Await(CloudSignIn::SignInWithCredential(FreshCredential(*this))).id, user.id);
}

TEST_F(SignIn, AnAccountIdFromTheRegistryThatCouldLeaveItsFolderIsNeverUsed) {
    // The first sign-in makes the claim file that the loop below overwrites; signing out makes the
    // next sign-in read the claim again.
    const User user = Await(CloudSignIn::SignInWithCredential(FreshCredential(*this)));
    CloudSignIn::SignOut();
    for (const QString& id : {"../../escape", "a/b", "a\\b", ""}) {
        SCOPED_TRACE(id.toStdString());
        // A claim is the registry's note of which account holds an identity. Its account id
        // becomes part of a path, so each round puts in one that is unfit for that.
        QDirIterator claims(Application::DataFolder() + "/file-store/accounts/identities", QDir::Files);
        const QString claim = claims.next();
        WriteWholeFile(claim, QJsonDocument(QJsonObject{{"account", id}}).toJson());
        // An unusable id does not make the sign-in fail: the player gets an account with a usable
        // one.
        EXPECT_TRUE(CloudSignIn::IsUsableId(Await(CloudSignIn::SignInWithCredential(FreshCredential(*this))).id));
        EXPECT_FALSE(QFile::exists(Application::DataFolder() + "/escape"));
        CloudSignIn::SignOut();
    }
    EXPECT_FALSE(CloudSignIn::IsUsableId(".."));
    EXPECT_TRUE(CloudSignIn::IsUsableId(user.id));
}

// What keeps two devices from claiming one identity at once.
TEST_F(SignIn, OfTwoNewObjectsUnderOnePathTheStoreKeepsTheFirstAndNoDraft) {
    const WebDavServer server;
    for (const QString& store : {QString(), server.Url()}) {
        SCOPED_TRACE(store.toStdString());
        Settings::Set("hosts/file_store", store);
        // The answer tells whether the object was stored, so of two callers just one gets true,
        // and the other knows that it came too late.
        EXPECT_TRUE(Await(FileStore::PutNew("/claims/x", "first")));
        EXPECT_FALSE(Await(FileStore::PutNew("/claims/x", "second")));
        EXPECT_EQ(Await(FileStore::Get("/claims/x", 100, {})), "first");
        const QString root = store.isEmpty() ? Application::DataFolder() + "/file-store" : server.Root();
        // Only the object itself may be in the folder, as a file left from the refused write would
        // show up here.
        EXPECT_EQ(QDir(root + "/claims").entryList(QDir::Files), QStringList{"x"});
    }
}

TEST_F(SignIn, TheSwitchesFailItAsAServiceAfarWouldAndLeaveNoAccountHalfMade) {
    struct Case {
        OutsideService service;
        ServiceMode mode;
        const char* message;
    };
    // A sign-in depends on all of these services, yet whichever one is down, the caller gets the
    // same kind of error with the message of the failure.
    for (const Case& test : {Case{OutsideService::SignIn, ServiceMode::Offline, "network error"},
                             Case{OutsideService::Network, ServiceMode::Offline, "network error"},
                             Case{OutsideService::FileStore, ServiceMode::Offline, "network error"},
                             Case{OutsideService::SignIn, ServiceMode::Failure, "internal error"},
                             Case{OutsideService::FileStore, ServiceMode::Failure, "internal error"}}) {
        SCOPED_TRACE((EnumName(test.service) + ' ' + EnumName(test.mode)).toStdString());
        OutsideServices::SetMode(test.service, test.mode);
        EXPECT_THAT([&] { Await(CloudSignIn::SignInAnonymously()); },
                    testing::ThrowsMessage<SignInAggregateError>(HasSubstr(test.message)));
        EXPECT_FALSE(CloudSignIn::CurrentUser());
        // A session file written before the failure would bring back, at the next start, an
        // account that was never finished.
        EXPECT_FALSE(QFile::exists(SessionFile()));
        // Switched back at once, so that each case fails by its own service alone.
        OutsideServices::SetMode(test.service, ServiceMode::Working);
    }

    // A stall is waited out for a minute; after that the sign-in has failed, and its late end changes nothing.
    for (const OutsideService service : {OutsideService::SignIn, OutsideService::FileStore}) {
        OutsideServices::SetMode(service, ServiceMode::Stall);
        const Task<User> abandoned = CloudSignIn::SignInAnonymously();
        // One second more than the minute that a sign-in waits.
        Advance(61);
        EXPECT_THAT([&] { Await(abandoned); },
                    testing::ThrowsMessage<SignInAggregateError>(HasSubstr("did not answer in time")));
        // The service now answers the call that was given up. The second that follows gives that
        // answer time to arrive, and it must not sign anyone in.
        OutsideServices::SetMode(service, ServiceMode::Working);
        Advance(1);
        EXPECT_FALSE(CloudSignIn::CurrentUser());
        EXPECT_FALSE(QFile::exists(SessionFile()));
    }
    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Stall);
    const Task<User> stalled = CloudSignIn::SignInAnonymously();
    // Within the minute the sign-in is still waiting, so it succeeds once the service works again.
    Advance(50);
    EXPECT_FALSE(stalled.IsCompleted());
    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Working);
    const User user = Await(stalled);

    // A sign-out overtakes a re-authentication that waits for the service.
    Await(CloudSignIn::Link(user, FreshCredential(*this)));
    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Stall);
    // The credential can still be had during the stall, because the games sign-in is another
    // service than the one that is held up.
    const Task<> reauthentication = CloudSignIn::ReAuthenticate(user, FreshCredential(*this));
    // Two frames let the re-authentication get as far as the service before the sign-out comes.
    Step(2);
    CloudSignIn::SignOut();
    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Working);
    try {
        Await(reauthentication);
        ADD_FAILURE() << "The re-authentication went through after the sign-out";
    } catch (const SignInAggregateError& error) {
        // The failure comes wrapped in an aggregate, so its first cause is thrown again to check
        // that it is a cancellation and not an error of the service.
        EXPECT_THROW(std::rethrow_exception(error.Failures().at(0)), SignInCancelledError);
    }
}

TEST_F(SignIn, ThePlatformGamesProviderGivesACredentialOnlyForAGamesAccount) {
    const auto provider = MakeProvider();
    EXPECT_EQ(provider->ProviderId(), CloudSignIn::GamesProviderId());
    EXPECT_FALSE(Await(provider->IsCredentialRevoked()));
    EXPECT_EQ(NullAuthenticationParameters::SharedInstance(), NullAuthenticationParameters::SharedInstance());
    // No user at all is a valid question: nothing is linked, and nothing is thrown.
    EXPECT_EQ(CloudUserExtensions::LinkedProviders(std::nullopt), 0);
    EXPECT_FALSE(CloudUserExtensions::IsLinkedWith(std::nullopt, *provider));

    struct Case {
        QString identity;
        ServiceMode mode;
        QString logged;
    };
    for (const Case& test : {Case{"", ServiceMode::Working, "No games account is set up on this device"},
                             Case{"ana", ServiceMode::Offline, "The games service cannot be reached"},
                             Case{"ana", ServiceMode::Failure, "The games service has failed"}}) {
        SCOPED_TRACE(test.logged.toStdString());
        Settings::Set("sign_in/games_identity", test.identity);
        OutsideServices::SetMode(OutsideService::GamesSignIn, test.mode);
        // Both ways to a credential answer a failure with an empty result, so callers must check
        // it and not wait for an exception.
        EXPECT_FALSE(Await(provider->Login(NullAuthenticationParameters::SharedInstance())));
        EXPECT_FALSE(Await(provider->RefreshCredential({})));
        // Exactly one such line for the two calls above.
        EXPECT_EQ(Logged("[PlatformGamesLoginProvider] - Error while login: " + test.logged).size(), 1);
    }

    Settings::Set("sign_in/games_identity", "ana");
    OutsideServices::SetMode(OutsideService::GamesSignIn, ServiceMode::Working);
    Await(provider->Logout());
    // Logging out ends the session with the games service as well, which the refresh below has to
    // open again.
    EXPECT_FALSE(GamesSignIn::Activate().IsAuthenticated());
    // A refresh signs the player in again by itself.
    const auto refreshed = Await(provider->RefreshCredential({}));
    ASSERT_TRUE(refreshed);
    EXPECT_TRUE(refreshed->IsValid());
    EXPECT_TRUE(GamesSignIn::Activate().IsAuthenticated());
    // An empty code is a credential that the cloud refuses.
    EXPECT_THROW(Await(CloudSignIn::SignInWithCredential(CloudSignIn::GamesCredential(""))), SignInError);
    // The refused empty code did not touch this credential, which is still unspent.
    EXPECT_FALSE(Await(CloudSignIn::SignInWithCredential(*refreshed)).isAnonymous);
}

}  // namespace
}  // namespace vellmoor

namespace vellmoor {
namespace {

TEST_F(SignIn, TheEmailProviderTakesOnlyAnAddressWithItsPasswordAndNeverSaysEither) {
    LoggerConfig everything;
    everything.LogOnProductionEnvironment = true;
    const auto provider = std::make_shared<EmailAndPasswordLoginProvider>(std::make_shared<Logger>(everything));
    EXPECT_EQ(provider->ProviderId(), CloudSignIn::EmailProviderId());
    EXPECT_NE(provider->ProviderId(), CloudSignIn::GamesProviderId());
    EXPECT_FALSE(Await(provider->IsCredentialRevoked()));

    // Announced first, since an error in the log that no test expects counts as a failure.
    ExpectError("wrong authentication parameters");
    EXPECT_FALSE(Await(provider->Login(NullAuthenticationParameters::SharedInstance())));
    // No parameters at all are treated like those of the wrong kind: an empty result and one
    // logged error for each call.
    EXPECT_FALSE(Await(provider->Login({})));
    EXPECT_THAT(Logged("[EmailAndPasswordLoginProvider] wrong authentication parameters! An instance of "
                       "'EmailAndPasswordAuthenticationParameters' was expected"),
                testing::SizeIs(2));

    const auto pair = std::make_shared<EmailAndPasswordAuthenticationParameters>("ana@vellmoor.test", "c0rvid-Quill");
    EXPECT_EQ(pair->Email(), "ana@vellmoor.test");
    EXPECT_EQ(pair->Password(), "c0rvid-Quill");
    // The provider only packs the pair into a credential and does not ask whether such an account
    // exists; the refusal comes later, from the cloud.
    const std::optional<Credential> credential = Await(provider->Login(pair));
    ASSERT_TRUE(credential);
    EXPECT_TRUE(credential->IsValid());
    EXPECT_EQ(credential->ProviderId(), CloudSignIn::EmailProviderId());
    // This cloud keeps no e-mail accounts, and says so without repeating what it was given.
    Await(CloudSignIn::SignInAnonymously());
    EXPECT_THROW(Await(CloudSignIn::SignInWithCredential(*credential)), SignInError);
    EXPECT_THROW(Await(CloudSignIn::Link(*CloudSignIn::CurrentUser(), *credential)), SignInError);
    // Both refusals leave the guest signed in and unlinked.
    EXPECT_TRUE(CloudSignIn::CurrentUser()->isAnonymous);

    Await(provider->Logout());
    EXPECT_THAT(Logged("[EmailAndPasswordLoginProvider] - Logging out."), testing::SizeIs(1));
    // Searched at the end, so that the login, both refusals and the logout are all covered.
    EXPECT_THAT(Logged("c0rvid-Quill"), IsEmpty());
    EXPECT_THAT(Logged("ana@vellmoor.test"), IsEmpty());

    // Built by hand, since no account here can really be linked to an e-mail address. Of its two
    // entries the account's own is not counted, which leaves one.
    const User linked{.id = "a",
                      .isAnonymous = false,
                      .providers = {{CloudSignIn::OwnProviderId()}, {CloudSignIn::EmailProviderId()}}};
    EXPECT_TRUE(CloudUserExtensions::IsLinkedWith(linked, *provider));
    EXPECT_FALSE(CloudUserExtensions::IsLinkedWith(linked, *MakeProvider()));
    EXPECT_EQ(CloudUserExtensions::LinkedProviders(linked), 1);
}

}  // namespace
}  // namespace vellmoor
