#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "app/game.h"
#include "app/game_initialization.h"
#include "app/game_initialization_graphics.h"
#include "content/localization/i_localization.h"
#include "content/remote_config/i_remote_config.h"
#include "core/game_services.h"
#include "core/time/timer.h"
#include "offers/purchases/iap_service.h"
#include "platform/animation/distortion.h"
#include "platform/assets/archive.h"
#include "platform/assets/archive_format.h"
#include "platform/async/job.h"
#include "platform/async/time.h"
#include "platform/records/sql_connection.h"
#include "platform/scene/scenes.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "platform/system/data_folder.h"
#include "platform/system/files.h"
#include "platform/text/label.h"
#include "storage/i_cloud_save_service.h"
#include "storage/i_database_service.h"
#include "storage/save_files.h"
#include "storage/system_dao.h"
#include "support/game_test.h"
#include "support/issue_tracker_server.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/scene_stack_manager.h"

namespace vellmoor {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Launches = RestartTest;
using Startup = GameTest;

TEST_F(Launches, AreCountedAndSoAreTheDaysPlayed) {
    const QDateTime firstDay = options.now;
    const std::pair<int, int> launches[] = {{0, 1}, {0, 1}, {3, 2}, {2, 2}};
    for (int sessions = 0; const auto& [day, daysPlayed] : launches) {
        options.now = firstDay.addDays(day);
        ++sessions;
        Launch([&](GameHarness& game) {
            game.Boot();
            const SystemDao system = game.Await(SystemDao::GetSystemData());
            EXPECT_EQ(system.Sessions, sessions);
            EXPECT_EQ(system.CumulativeDaysPlayed, daysPlayed);
            EXPECT_EQ(system.FirstSessionDateTime.date(), firstDay.date());
        });
    }
}

TEST_F(Startup, ASlowReadGivesReadersTheDefaultButIsNeverWrittenBack) {
    Boot();
    for (int request = 0; request < 100; ++request) GameDatabase()->GetTable<SystemDao>();
    const Task<int> counted = SystemDao::IncrementSessionCounter();
    EXPECT_EQ(Await(SystemDao::GetSystemData()).Sessions, 0);
    EXPECT_EQ(Await(counted), 2);
}

TEST_F(Startup, ProgressOnlyRisesAndEndsAtTheConsentPage) {
    std::vector<float> steps;
    GameInitialization::LoadingProgressAction.Subscribe(Owner::Forever(), [&](float step) { steps.push_back(step); });
    Await(StartGame());
    // The screen is kept on from the loading screen's first frame.
    EXPECT_TRUE(Device::IsScreenKeptAwake());
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    EXPECT_EQ(steps.back(), 1);
    EXPECT_NE(Find("PopupPrivacyPolicyGDPRGraphics"), nullptr);
    EXPECT_NE(GameServices::GetService<ITimerFactory>(), nullptr);
}

// The package phase's steps as the loading screen names them in a development build, and its percentages otherwise;
// the cloud save is on.
TEST_F(Startup, ThePackagesAreLoadedInTheOrderTheLoadingScreenTells) {
    QStringList shown;
    bool isInGamePhase = false;
    GameInitialization::LoadingProgressAction.Subscribe(
        Owner::Forever(), [&](float step) { isInGamePhase = isInGamePhase || step >= 0.5f; });
    GameInitialization::LoadingTextAction.Subscribe(Owner::Forever(), [&](const QString& text) {
        if (!isInGamePhase) shown << text;
    });
    Await(StartGame());
    const QStringList names = {"HV Local Database",
                               "Coroutine manager",
                               "HV Logger",
                               "Internet Connection",
                               "HV Analytics",
                               "HV Localization",
                               "Databases Service",
                               "Cloud Save",
                               "Loading authentication service",
                               "HV Remote Config",
                               "HV BackKey",
                               "HV Screen Flow",
                               "HV Screen Flow Analytics",
                               "HV GDPR",
                               "HV Audio",
                               "Piggy Bank System",
                               "HV Ads",
                               "Logging in",
                               "HV Persistent Data",
                               "HV Credits",
                               "HV IAP Store",
                               "HV Local Notifications",
                               "Loading Quests Package",
                               "HV Timer",
                               "Vault Service",
                               "HV Gacha",
                               "HV DLC Fetcher",
                               "HV Ads",
                               "IAP",
                               "HV Offer Bundles",
                               "Struggle Bundles"};
    const QStringList percentages = {"0.0%",  "2.5%",  "7.5%",  "10.0%", "11.0%", "11.2%", "12.0%", "12.5%",
                                     "13.0%", "15.0%", "20.0%", "22.5%", "25.0%", "27.5%", "30.0%", "30.5%",
                                     "31.0%", "32.0%", "32.0%", "32.5%", "37.5%", "38.7%", "40.0%", "40.6%",
                                     "41.0%", "41.3%", "42.5%", "43.5%", "44.0%", "44.5%", "49.0%"};
    QStringList expected = Application::IsDevelopmentBuild() ? names : percentages;
    // The conflict step names itself only when the sign-in has found a conflict to settle.
    if (Application::IsDevelopmentBuild() && Get<ICloudSaveService>()->IsLoggedIn() &&
        shown.contains("Resolving save conflicts"))
        expected.insert(expected.indexOf("Logging in") + 1, "Resolving save conflicts");
    EXPECT_EQ(shown, expected);
}

// The purchase service is registered only once its store is made, and only when nothing was registered in its place
// first, as for the sign-in and the consent.
TEST_F(Startup, KeepsAPurchaseServiceRegisteredBeforeIt) {
    const auto earlier = std::make_shared<IAPService>();
    GameServices::RegisterService<IIAPService>(earlier);
    Boot();
    EXPECT_EQ(GameServices::GetService<IIAPService>(), earlier);
}

// The game begins to load before its window and loading screen are made, which come with the remote configuration's
// start: the screen then shows how far loading has come rather than an empty bar. Loading waits for the configuration
// at 30 %, so no newer report reaches the screen meanwhile.
TEST_F(Startup, ALoadingScreenMadeOnceLoadingHasBegunShowsHowFarItHasCome) {
    std::vector<float> reported;
    QString told;
    GameInitialization::LoadingProgressAction.Subscribe(Owner::Forever(),
                                                        [&](float step) { reported.push_back(step); });
    GameInitialization::LoadingTextAction.Subscribe(Owner::Forever(), [&](const QString& text) { told = text; });
    const Task<> started = GameInitialization::Run();
    RunUntil([&] { return reported.back() >= 0.3f; }, "the wait for the configuration");
    const std::size_t reports = reported.size();
    const auto screen = std::static_pointer_cast<GameInitializationGraphics>(Scenes::LoadNow("LoadingScreen"));
    const Task<> shown = screen->InitializeGame(started);
    Step();
    ASSERT_EQ(reported.size(), reports);
    const auto* bar = static_cast<ScaledProgressBarUpdater*>(screen->progressBarUpdater);
    EXPECT_EQ(Distortion::Of(bar->scaleTarget).ScaleX(), 0.3f);
    EXPECT_EQ(screen->debugLoadingText->Text(), Application::IsDevelopmentBuild() ? "HV Audio" : "30.0%");
    EXPECT_EQ(told, screen->debugLoadingText->Text());
    Await(shown);
}

// The connection check, the quests' resets and the reminders' schedule run for as long as the game does, and end at
// their next turn once it quits (the reminders' comes every 10 s).
TEST_F(Startup, TheEndlessLoopsEndAsTheGameQuits) {
    Boot();
    OpenMainMenu();
    const auto isRunning = [](const char* loop) { return !Job::Unfinished().filter(loop).isEmpty(); };
    const char* loops[] = {"InternetConnection::CheckLoop", "QuestServiceWrapper::CheckForResets",
                           "LocalNotificationService::HandleNotificationsUpdate"};
    for (const char* loop : loops) EXPECT_TRUE(isRunning(loop)) << loop;
    Application::Quit();
    Advance(11);
    for (const char* loop : loops) EXPECT_FALSE(isRunning(loop)) << loop;
}

// The remote configuration's 2.5 s wait for the creation date begins with loading, so that the databases, the texts
// and the cloud save's sign-in are made in it rather than before it.
TEST_F(Startup, TheRemoteConfigurationsWaitBeginsWithLoading) {
    const double began = Time::RealNow();
    const Task<> started = StartGame();
    RunUntil([] { return GameServices::GetService<IRemoteConfig>() != nullptr; }, "the remote configuration");
    // The logger's configuration before it and the fetch after it take a few frames; started after the databases and
    // the sign-in, it ended 11 frames after its wait.
    EXPECT_LE(Time::RealNow() - began, 2.5 + 7 * kFrameSeconds);
}

QString InData(const QString& file) {
    return Application::DataFolder() + '/' + file;
}

QString FailureShown(GameHarness& game) {
    game.RunUntil([&] { return game.Find("LoadingScreen/failureText") != nullptr; }, "the loading screen's message");
    // As the player reads it: without the breaks that let its paths wrap.
    return QString(game.Find<Label>("LoadingScreen/failureText")->Text()).remove(QChar(0x200b));
}

// The player may put a sound copy of their own in the damaged one's place and restore it, or start afresh.
TEST_F(Launches, AskWhatBecomesOfADamagedSaveAndDoIt) {
    Launch([](GameHarness& game) {
        game.Boot();
        game.Shutdown();
        QFile::copy(InData("CloudData.db"), InData("sound copy.db"));
    });
    // A fresh save is replaced at its first sync by the one in the cloud, which the first launch uploaded.
    const std::pair<const char*, int> choices[] = {{"restore", 2}, {"afresh", 2}};
    for (const auto& [button, sessions] : choices) {
        SCOPED_TRACE(button);
        Launch([&](GameHarness& game) {
            QFile::remove(InData("CloudData.damaged.db"));
            WriteWholeFile(InData("CloudData.db"), QByteArray(4096, 'x'));
            game.Start();
            const QString message = FailureShown(game);
            for (const char* named : {"CloudData.db ", "CloudData.damaged.db", "vellmoor.log"}) {
                EXPECT_THAT(message.toStdString(), HasSubstr(InData(named).trimmed().toStdString()));
            }
            EXPECT_FALSE(QFile::exists(InData("CloudData.db")));
            if (button == QString("restore")) {
                QFile::remove(InData("CloudData.damaged.db"));
                QFile::copy(InData("sound copy.db"), InData("CloudData.damaged.db"));
            }
            game.Tap("LoadingScreen/" + QString(button));
            game.RunUntil([&] { return game.Find("PopupPrivacyPolicyGDPRGraphics") != nullptr; }, "the first screen");
            EXPECT_EQ(game.Await(SystemDao::GetSystemData()).Sessions, sessions);
            EXPECT_THAT(game.Logged("permissions"), IsEmpty());
        });
    }
}

// A save that a newer game wrote, with a column and a table of its own: played and written back here, every row of the
// table would lose the column's values. The game says so, asks the player to update, and writes nothing to it.
TEST_F(Launches, RefuseASaveWrittenByANewerGameAndLeaveItAsItWas) {
    Launch([](GameHarness& game) {
        game.Boot();
        game.Shutdown();
        SqlConnection save(InData("CloudData.db"));
        save.Execute("UPDATE DataMigrationDao SET Version = '99.0.0' WHERE Package = 'Application'");
        save.Execute("ALTER TABLE SystemDao ADD COLUMN Trophies INTEGER NOT NULL DEFAULT 0");
        save.Execute("UPDATE SystemDao SET Trophies = 77");
        save.Execute("CREATE TABLE TrophyDao (Id INTEGER PRIMARY KEY, Name TEXT)");
    });
    const QString path = folder.filePath("CloudData.db");
    const QByteArray before = ReadWholeFile(path);
    for (int launch = 0; launch < 2; ++launch) {
        Launch([](GameHarness& game) {
            game.ExpectError("CloudData.db was written by version 99.0.0 of the game, newer than this one");
            game.Start();
            const QString message = FailureShown(game);
            EXPECT_THAT(message.toStdString(), HasSubstr(InData("CloudData.db").toStdString()));
            EXPECT_THAT(message.toStdString(), HasSubstr("version 99.0.0"));
            EXPECT_THAT(message.toStdString(), HasSubstr("Update the game"));
            EXPECT_EQ(game.Logged("newer than this one").size(), 1) << "The refusal is said once";
            for (const char* choice : {"LoadingScreen/restore", "LoadingScreen/afresh"}) {
                const QQuickItem* button = game.Find(choice);
                EXPECT_TRUE(button == nullptr || !button->isVisible()) << choice;
            }
            game.Tap("LoadingScreen/quit");
            EXPECT_TRUE(Application::IsQuitRequested());
        });
    }
    EXPECT_TRUE(ReadWholeFile(path) == before) << "Nothing was written to the save";
    EXPECT_EQ(SqlConnection(path).Execute("SELECT Trophies FROM SystemDao").rows.at(0).at(0).As<int>(), 77);
}

// A copy the player had protected comes back read-only: nothing is played on a save that cannot be written.
TEST_F(Launches, RefuseARestoredCopyThatCannotBeWritten) {
    Launch([](GameHarness& game) {
        game.Boot();
        game.Shutdown();
        QFile::copy(InData("CloudData.db"), InData("sound copy.db"));
    });
    Launch([](GameHarness& game) {
        WriteWholeFile(InData("CloudData.db"), QByteArray(4096, 'x'));
        game.Start();
        FailureShown(game);
        QFile::remove(InData("CloudData.damaged.db"));
        QFile::copy(InData("sound copy.db"), InData("CloudData.damaged.db"));
        QFile::setPermissions(InData("CloudData.damaged.db"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        game.ExpectError("cannot write .*CloudData.db \\(it is read-only\\)");
        game.Tap("LoadingScreen/restore");
        game.RunUntil([&] { return FailureShown(game).contains("read-only"); }, "the refusal");
        EXPECT_THAT(FailureShown(game).toStdString(), HasSubstr(InData("CloudData.db").toStdString()));
        EXPECT_EQ(game.Find("PopupPrivacyPolicyGDPRGraphics"), nullptr);
        const QQuickItem* restore = game.Find("LoadingScreen/restore");
        EXPECT_TRUE(restore == nullptr || !restore->isVisible());
    });
}

// Found with a column whose name a flipped bit had changed: the check passes, and the start-up failed as a service. A
// save's list of its tables now finds that when the file is opened; one from before the list is found once read.
TEST_F(Launches, NameASaveFoundDamagedOnceOpenedAndStartAgainAfterTheChoice) {
    Launch([](GameHarness& game) {
        game.Boot();
        game.Shutdown();
        SqlConnection(InData("CloudData.db")).Execute("DROP TABLE StoredTableDao");
        QByteArray bytes = ReadWholeFile(InData("CloudData.db"));
        const qsizetype column = bytes.indexOf("CumulativeDaysPlayed");
        ASSERT_GE(column, 0);
        bytes[column] = bytes[column] ^ 1;
        WriteWholeFile(InData("CloudData.db"), bytes);
    });
    Launch([](GameHarness& game) {
        game.ExpectError("Something went wrong with the initialization process. Check logs for more details");
        // Each service that read the save before it was found damaged; the player is shown the damage itself.
        game.ExpectError("Something went wrong when trying to initialize service");
        game.Start();
        EXPECT_THAT(FailureShown(game).toStdString(), HasSubstr(InData("CloudData.damaged.db").toStdString()));
        EXPECT_THAT(game.Logged("FailedToInitialize"), IsEmpty());
        game.Tap("LoadingScreen/afresh");
        EXPECT_TRUE(Application::IsRestartRequested());
        EXPECT_EQ(QFileInfo(InData("CloudData.db")).size(), 0) << "A new save begins";
        EXPECT_EQ(SqlConnection(InData("CloudData.damaged.db")).Execute("SELECT Sessions FROM SystemDao").rows.size(),
                  1);
    });
}

// Nobody is there to choose in a tool, such as the campaign player, so its start-up fails with the damage at once.
TEST_F(Startup, ForAToolADamagedSaveIsAFailureThatIsStillShown) {
    WriteWholeFile(InData("CloudData.db"), QByteArray(4096, 'x'));
    EXPECT_THROW(Boot(), DamagedSaveError);
    EXPECT_THAT(FailureShown(*this).toStdString(), HasSubstr(InData("CloudData.damaged.db").toStdString()));
    EXPECT_EQ(Find("LoadingScreen/restore"), nullptr);
    const auto* bar =
        qobject_cast<ScaledProgressBarUpdater*>(Find<GameInitializationGraphics>("LoadingScreen")->progressBarUpdater);
    EXPECT_EQ(Distortion::Of(bar->scaleTarget).ScaleX(), 0) << "Nothing was loaded";
}

// A folder where the save should be is named as a damaged save is, and kept aside with what it holds.
TEST_F(Startup, AFolderInThePlaceOfTheSaveIsNamedAndKeptAside) {
    ASSERT_TRUE(QDir().mkpath(InData("CloudData.db")));
    WriteWholeFile(InData("CloudData.db/note"), "mine");
    EXPECT_THROW(Boot(), DamagedSaveError);
    const QString shown = FailureShown(*this);
    EXPECT_THAT(shown.toStdString(), HasSubstr(InData("CloudData.db").toStdString()));
    EXPECT_THAT(shown.toStdString(), HasSubstr(InData("CloudData.damaged.db").toStdString()));
    EXPECT_EQ(ReadWholeFile(InData("CloudData.damaged.db/note")), "mine");
    EXPECT_THAT(Logged("it is a folder, not a file"), testing::Not(IsEmpty()));
}

// Three bytes written over in an archive of the installation, in its mark, its checksum or its contents: the reader
// refuses it before anything reads into it, and the player is told that the installation is damaged, which archive,
// and that installing the game again mends it, never what a library said. The screens' archive is the first that
// loading reads.
TEST_F(Launches, TellThatTheInstallationIsDamagedWhenOneOfItsArchivesIs) {
    const QString archive = SceneStackManager::kConfigsAssetBundle;
    const QTemporaryDir copies;
    const QString damaged = copies.filePath(archive + ArchiveFormat::kExtension);
    enum Part { Mark, Checksum, Contents };
    for (const Part part : {Mark, Checksum, Contents}) {
        SCOPED_TRACE(part);
        Launch([&](GameHarness& game) {
            QByteArray bytes = ReadWholeFile(Application::ShippedFolder() + '/' + ArchiveFormat::kFolder + '/' +
                                             archive + ArchiveFormat::kExtension);
            ASSERT_GT(bytes.size(), 1000);
            const qsizetype at = part == Mark       ? 1
                                 : part == Checksum ? ArchiveFormat::kMark.size() + 5
                                                    : bytes.size() / 2;
            for (qsizetype offset = at; offset < at + 3; ++offset) bytes[offset] = char(~bytes[offset]);
            WriteWholeFile(damaged, bytes);
            Archives::ProvideFile(archive, damaged);
            game.ExpectError("The archive \"" + archive + "\" is damaged: .*reinstalling the game mends");
            // The player reads their own words; the log says that the start failed as well.
            game.ExpectError("Something went wrong with the initialization process. Check logs for more details");
            game.Start();
            const std::string shown = FailureShown(game).toStdString();
            EXPECT_THAT(shown, HasSubstr("installation is damaged"));
            EXPECT_THAT(shown, HasSubstr(archive.toStdString()));
            EXPECT_THAT(shown, HasSubstr("Reinstall the game"));
            const QQuickItem* afresh = game.Find("LoadingScreen/afresh");
            EXPECT_TRUE(afresh == nullptr || !afresh->isVisible()) << "Nothing of the save is to be chosen";
        });
    }
}

// A sign-in that cannot be read is kept aside, and the player is told that they play on signed out. Found over the
// loading screen, the notice went with it a quarter of a second later: it waits for the first screen, and stays there
// until the player closes it.
TEST_F(Launches, TellThePlayerOfASignInThatCannotBeRead) {
    Launch([](GameHarness& game) { game.OpenMainMenu(); });
    const std::function<void()> damages[] = {
        [] { ASSERT_TRUE(QDir().mkpath(InData("sign-in.json"))); },
        [] { WriteWholeFile(InData("sign-in.json"), "{\"account\": "); },
    };
    for (const auto& damage : damages) {
        Launch([&](GameHarness& game) {
            QDir(InData("sign-in.damaged.json")).removeRecursively();
            QFile::remove(InData("sign-in.damaged.json"));
            QFile::remove(InData("sign-in.json"));
            damage();
            game.Start();
            game.RunUntil(
                [&] {
                    const auto flow = GameServices::GetService<IScreenFlowController>();
                    return flow && flow->GetCurrentScreenName() == Screens::MainMenu && !flow->IsInTransition();
                },
                "the main menu");
            game.Advance(5);
            ASSERT_NE(game.Find("GenericInfoPopup"), nullptr) << "The notice waits for the player";
            EXPECT_EQ(game.Find<Label>("GenericInfoPopup/infoText")->Text(),
                      Localize("signin_lost_notice", QString("sign-in.json"), QString("sign-in.damaged.json")));
            EXPECT_TRUE(QFileInfo::exists(InData("sign-in.damaged.json")));
            game.Tap("GenericInfoPopup/okButton");
            game.RunUntil([&] { return game.Find("GenericInfoPopup") == nullptr; }, "the notice to close");
        });
    }
}

struct Refusal {
    const char* what;
    std::function<void(const QString& folder)> prepare;
    QString shown;
};

// Nothing is played, and nothing written, where it could not be saved.
TEST_F(Launches, ShowWhyTheDataFolderCannotBeUsed) {
    QDir().mkpath(folder.filePath("in use"));
    const auto lock = DataFolderLock::Take(folder.filePath("in use"));
    QString tooLong = folder.path();
    while (tooLong.size() < 490) tooLong += "/" + QString(40, 'd');
    const auto nothing = [](const QString&) {};
    const Refusal refusals[] = {
        {"in use", nothing, QString("process %1 on ").arg(getpid())},
        {"in use", nothing, DataFolderLock::PathIn(folder.filePath("in use"))},
        {"read-only save",
         [](const QString& data) {
             WriteWholeFile(data + "/CloudData.db", "");
             chmod(QFile::encodeName(data + "/CloudData.db"), 0444);
         },
         folder.filePath("read-only save/CloudData.db") + " (it is read-only)"},
        {"too long", nothing, "at most 480"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const bool isTooLong = refusal.what == QString("too long");
        options.dataFolder = isTooLong ? tooLong : folder.filePath(refusal.what);
        if (!isTooLong) QDir().mkpath(options.dataFolder);
        refusal.prepare(options.dataFolder);
        const QStringList before = QDir(options.dataFolder).entryList(QDir::Files);
        Launch([&](GameHarness& game) {
            game.IgnoreErrors("");
            game.Start();
            EXPECT_THAT(FailureShown(game).toStdString(), HasSubstr(refusal.shown.toHtmlEscaped().toStdString()));
            game.Tap("LoadingScreen/quit");
        });
        EXPECT_EQ(QDir(options.dataFolder).entryList(QDir::Files), before);
    }
}

// Found with save files made read-only during play: a whole run was played and nothing saved, with nothing on screen.
TEST_F(Startup, AWriteThatFailsInPlayIsShownOnceWithItsCause) {
    OpenMainMenu();
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{static_cast<rlim_t>(QFileInfo(InData("CloudData.db")).size() + 4096), RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    IgnoreErrors("Failed to write query in DB of type SystemDao");
    GameDatabase()->WriteQuery<SystemDao>("CREATE TABLE Filler (Bytes)");
    GameDatabase()->WriteQuery<SystemDao>("INSERT INTO Filler VALUES (?)", {QByteArray(64 * 1024, 'x')});
    RunUntil([&] { return Find("GenericInfoPopup") != nullptr; }, "the notice");
    EXPECT_THAT(Find<Label>("GenericInfoPopup/infoText")->Text().toStdString(),
                testing::AllOf(HasSubstr("no longer being saved"), HasSubstr("CloudData.db")));
    Tap("GenericInfoPopup/okButton");
    GameDatabase()->WriteQuery<SystemDao>("INSERT INTO Filler VALUES (?)", {QByteArray(64 * 1024, 'y')});
    Advance(2);
    EXPECT_EQ(Find("GenericInfoPopup"), nullptr) << "Once is enough";
}

// Found with a disk that filled during play: the preferences became an empty file, with nothing on screen.
TEST_F(Startup, AFileKeptBesideTheSavesThatCannotBeWrittenInPlayIsShownAndKeepsWhatItHeld) {
    OpenMainMenu();
    Preferences::SetString("LastSelectedWorld", "2");
    Preferences::Save();
    const QByteArray before = ReadWholeFile(InData("preferences.json"));
    ExpectError("Cannot write .*preferences.json: .*; it keeps what it held before");
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{16, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    Preferences::SetString("LastSelectedWorld", "3");
    Preferences::Save();
    // Only that file: the saves have room again before they are next written.
    const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &room), 0);
    EXPECT_EQ(ReadWholeFile(InData("preferences.json")), before);
    RunUntil([&] { return Find("GenericInfoPopup") != nullptr; }, "the notice");
    EXPECT_THAT(Find<Label>("GenericInfoPopup/infoText")->Text().toStdString(),
                testing::AllOf(HasSubstr("no longer being saved"), HasSubstr("preferences.json")));
}

// The game itself, as a player starts it.
// With no language set: the C locale, as on a bare system.
void StartGameProgram(QProcess& game, const QString& dataFolder) {
    game.setEnvironment({"QT_QPA_PLATFORM=offscreen"});
    game.start(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir().filePath("vellmoor"),
               {"--data-dir", dataFolder});
}

// Until the log, past its first `logged` bytes, says that the first screen is up.
void AwaitFirstScreen(QProcess& game, const QString& log, qsizetype logged = 0) {
    const auto isOnFirstScreen = [&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) && file.readAll().mid(logged).contains("screen_current");
    };
    for (const QDeadlineTimer deadline(60'000); !isOnFirstScreen();) {
        ASSERT_FALSE(deadline.hasExpired() || game.state() == QProcess::NotRunning)
            << game.readAllStandardError().toStdString();
        QThread::msleep(20);
    }
}

// A language that the game has no texts for is an ordinary case: the game starts in English and says nothing of it,
// and its log holds no error but the campaign screen's own line.
TEST_F(Launches, InALanguageTheGameDoesNotSpeakLogNoError) {
    const QString log = folder.filePath("vellmoor.log");
    QProcess game;
    StartGameProgram(game, folder.path());
    AwaitFirstScreen(game, log);
    QThread::msleep(1500);
    game.terminate();
    ASSERT_TRUE(game.waitForFinished());
    QStringList errors = QString(ReadWholeFile(log)).split('\n').filter(QRegularExpression("^\\S+ error: "));
    errors.removeIf([](const QString& line) {
        return line.section(' ', 1).contains(QRegularExpression(R"(^error: \[UI\]isInitialized: True$)"));
    });
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(QString(ReadWholeFile(log)).toStdString(), HasSubstr("Loaded in"));
}

// The window says it, and so do the terminal and the exit code.
TEST_F(Launches, ThatAreRefusedSayWhyOnTheTerminalToo) {
    const auto lock = DataFolderLock::Take(folder.path());
    const std::pair<QString, const char*> cases[] = {{folder.path(), "is using the data folder"},
                                                     {"/proc/vellmoor", "cannot write"}};
    for (const auto& [dataFolder, message] : cases) {
        QProcess game;
        StartGameProgram(game, dataFolder);
        QByteArray said;
        for (const QDeadlineTimer deadline(30'000); !said.contains(message) && !deadline.hasExpired();) {
            game.waitForReadyRead(100);
            said += game.readAllStandardError();
        }
        EXPECT_THAT(said.toStdString(), HasSubstr(message));
        EXPECT_EQ(game.state(), QProcess::Running) << "The message stays on screen until the player quits";
        game.terminate();
        ASSERT_TRUE(game.waitForFinished());
        EXPECT_EQ(game.exitCode(), 1);
    }
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("vellmoor.lock"));
}

// A build that lacks the settings of its build (the ad units, the attribution key) cannot start its ads or its
// attribution: the game, installed without them, says why in its log, and stays up.
TEST_F(Launches, ThatLackTheirBuildSettingsSayWhy) {
    const QDir programs = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir();
    const QTemporaryDir installation;
    const QDir shipped(programs.filePath("share/vellmoor"));
    const QDir copy(installation.filePath("share/vellmoor"));
    ASSERT_TRUE(QDir().mkpath(copy.path()));
    for (const QString& entry : shipped.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != "settings.ini") ASSERT_TRUE(QFile::link(shipped.filePath(entry), copy.filePath(entry)));
    }
    QStringList settings = QString(ReadWholeFile(shipped.filePath("settings.ini"))).split('\n');
    settings.removeIf(
        [](const QString& line) { return line.contains(QRegularExpression("^(\\w+_unit_id|attribution_)")); });
    WriteWholeFile(copy.filePath("settings.ini"), settings.join('\n').toUtf8());
    ASSERT_TRUE(QFile::copy(programs.filePath("vellmoor"), installation.filePath("vellmoor")));

    QProcess game;
    game.setEnvironment({"QT_QPA_PLATFORM=offscreen"});
    game.start(installation.filePath("vellmoor"), {"--data-dir", folder.path()});
    const QString message = "Could not find any BuildConfig. Create a config asset at the resources folder.";
    const auto says = [&] {
        QFile log(folder.filePath("vellmoor.log"));
        return log.open(QIODevice::ReadOnly) && log.readAll().contains(message.toUtf8());
    };
    for (const QDeadlineTimer deadline(60'000); !says() && !deadline.hasExpired();) QThread::msleep(20);
    EXPECT_TRUE(says());
    game.waitForStarted();
    EXPECT_EQ(game.state(), QProcess::Running) << "The loading screen stays, with what went wrong";
    game.terminate();
    ASSERT_TRUE(game.waitForFinished());
}

// Found with a save locked by another program as the game started: the check's failure ended the game before its
// loop, which crashed as it went. The loading screen says that the start failed, and the log why.
TEST_F(Launches, ThatFindASaveLockedByAnotherProgramSaySoAndEndTheNormalWay) {
    Launch([](GameHarness& game) { game.Boot(); });
    SqlConnection other(folder.filePath("CloudData.db"));
    other.Execute("BEGIN EXCLUSIVE");
    QProcess game;
    StartGameProgram(game, folder.path());
    QByteArray said;
    for (const QDeadlineTimer deadline(30'000);
         !said.contains("database is locked") && game.state() != QProcess::NotRunning && !deadline.hasExpired();) {
        game.waitForReadyRead(100);
        said += game.readAllStandardError();
    }
    EXPECT_THAT(said.toStdString(), HasSubstr("Something went wrong with the initialization process"));
    EXPECT_EQ(game.state(), QProcess::Running) << "The message stays on screen until the player quits";
    game.terminate();
    ASSERT_TRUE(game.waitForFinished());
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    other.Execute("COMMIT");
}

// Whichever way the player quits, the game ends as it does when its window is closed: what it has queued is written
// and the data folder is free again.
TEST_F(Launches, EndTheNormalWayOnATerminalsSignals) {
    const QString log = folder.filePath("vellmoor.log");
    for (int sessions = 0; const int signal : {SIGTERM, SIGINT}) {
        QProcess game;
        StartGameProgram(game, folder.path());
        AwaitFirstScreen(game, log, QFileInfo(log).size());
        ::kill(static_cast<pid_t>(game.processId()), signal);
        ASSERT_TRUE(game.waitForFinished());
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_FALSE(QFile::exists(folder.filePath("vellmoor.lock")));

        SqlConnection save(folder.filePath("CloudData.db"));
        EXPECT_EQ(save.Execute("SELECT Sessions FROM SystemDao").rows.at(0).at(0).As<int>(), ++sessions);
        EXPECT_EQ(QFileInfo(folder.filePath("CloudData.db-journal")).size(), 0) << "A transaction was left open";
    }
}

// Qt's encrypted connections reach for the application object as they are put away; once it had gone first, every
// quit after one printed a warning of Qt's on the terminal.
TEST_F(Launches, EndWithoutAWarningAfterAnEncryptedConnection) {
    IssueTrackerServer server;
    WriteWholeFile(folder.filePath("settings.ini"), ("[hosts]\nconnectivity=https://" + server.Host() + "\n").toUtf8());
    QProcess game;
    StartGameProgram(game, folder.path());
    // The connection check is among the first steps of the start; the test certificate fails the game's own check.
    const auto isOnFirstScreen = [&] {
        QFile file(folder.filePath("vellmoor.log"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("screen_current");
    };
    for (const QDeadlineTimer deadline(60'000); !isOnFirstScreen();) {
        ASSERT_FALSE(deadline.hasExpired() || game.state() == QProcess::NotRunning)
            << game.readAllStandardError().toStdString();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    game.terminate();
    while (!game.waitForFinished(20)) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(game.readAllStandardError().toStdString(), testing::Not(HasSubstr("QObject::")));
}

}  // namespace
}  // namespace vellmoor
