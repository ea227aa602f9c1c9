#include <csignal>

#include "app/game.h"
#include "app/game_initialization.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "storage/i_database_service.h"
#include "storage/system_dao.h"
#include "support/game_test.h"

namespace vellmoor {
namespace {

using testing::HasSubstr;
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
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    EXPECT_EQ(steps.back(), 1);
    EXPECT_NE(Find("PopupPrivacyPolicyGDPRGraphics"), nullptr);
}

TEST_F(Startup, AFailureKeepsTheLoadingScreenAndTheDamagedSave) {
    QFile save(Application::DataFolder() + "/CloudData.db");
    ASSERT_TRUE(save.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    save.write(QByteArray(4096, 'x'));

    ExpectError("not a database");
    EXPECT_THAT([&] { Await(StartGame()); }, ThrowsMessage<Error>(HasSubstr("Something went wrong with the init")));
    EXPECT_NE(Find("LoadingScreen/failureText"), nullptr);
    EXPECT_EQ(save.size(), 4096);
}

// The game itself, as a player starts it.
void StartGameProgram(QProcess& game, const QString& dataFolder) {
    game.setEnvironment({"QT_QPA_PLATFORM=offscreen"});
    game.start(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir().filePath("vellmoor"),
               {"--data-dir", dataFolder});
}

TEST_F(Launches, RefuseAFolderThatIsInUseOrCannotBeWritten) {
    QLockFile otherCopy(folder.filePath("vellmoor.lock"));
    ASSERT_TRUE(otherCopy.tryLock());
    const std::pair<QString, const char*> cases[] = {{folder.path(), "already running"},
                                                     {"/proc/vellmoor", "cannot write"}};
    for (const auto& [dataFolder, message] : cases) {
        QProcess game;
        StartGameProgram(game, dataFolder);
        ASSERT_TRUE(game.waitForFinished());
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_THAT(game.readAllStandardError().toStdString(), HasSubstr(message));
    }
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("vellmoor.lock"));
}

// Whichever way the player quits, the game ends as it does when its window is closed: what it has queued is written
// and the data folder is free again.
TEST_F(Launches, EndTheNormalWayOnATerminalsSignals) {
    const QString log = folder.filePath("vellmoor.log");
    for (int sessions = 0; const int signal : {SIGTERM, SIGINT}) {
        QProcess game;
        StartGameProgram(game, folder.path());
        const qsizetype logged = QFileInfo(log).size();
        const auto isOnFirstScreen = [&] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) && file.readAll().mid(logged).contains("screen_current");
        };
        for (const QDeadlineTimer deadline(60'000); !isOnFirstScreen();) {
            ASSERT_FALSE(deadline.hasExpired() || game.state() == QProcess::NotRunning)
                << game.readAllStandardError().toStdString();
            QThread::msleep(20);
        }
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

}  // namespace
}  // namespace vellmoor
