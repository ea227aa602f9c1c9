// Short forms of the long trials in tools/soak.sh: a game killed, starved of disk or fed damaged files goes on, and
// keeps its last good save.
#include <sys/resource.h>

#include <csignal>

#include "core/game_services.h"
#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/records/sql_connection.h"
#include "platform/services/outside_services.h"
#include "platform/system/files.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/monkey.h"
#include "support/player/campaign.h"
#include "support/remote_values.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

constexpr int kKilled = 128 + SIGKILL;

QStringList Saves(const QString& folder) {
    QStringList saves;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.db"}, QDir::Files)) saves << file.filePath();
    return saves;
}

QString IntegrityOf(const QString& folder) {
    QStringList verdicts;
    for (const QString& save : Saves(folder)) {
        const auto verdict = SqlConnection(save).Execute("PRAGMA integrity_check").rows.at(0).at(0).As<QString>();
        if (verdict != "ok") verdicts << QFileInfo(save).fileName() + ": " + verdict;
    }
    return verdicts.join("; ");
}

bool IsRunActive() {
    const auto progression = GameServices::GetService<IProgressionManager>();
    return progression && progression->HasStandardRunActive();
}

// Calls `action` once, that many frames after the run has begun.
void InTheRun(const Lifetime& owner, int frames, std::function<void()> action) {
    FrameLoop::EveryFrame(Phase::LateUpdate, owner,
                          [frames, action = std::move(action), begunAt = std::optional<std::int64_t>()]() mutable {
                              if (!begunAt && IsRunActive()) begunAt = Time::Frame();
                              if (begunAt && Time::Frame() - *begunAt == frames) action();
                          });
}

class Hardship : public RestartTest {
protected:
    // Plays a run as a player of world 2 would, and does `hardship` to the game on the way.
    int PlayWith(int frames, const std::function<void()>& hardship, const std::function<void(GameHarness&)>& then) {
        return ExitCodeOfLaunch([&](GameHarness& game) {
            Campaign campaign(game, kSetup, 1);
            const Lifetime meanwhile;
            InTheRun(meanwhile, frames, hardship);
            campaign.PlayRun();
            then(game);
        });
    }

    // The save is whole, the game starts, and the run that was under way is offered and can be played to its end.
    void ExpectTheRunGoesOn() {
        EXPECT_EQ(IntegrityOf(options.dataFolder), "");
        Launch([](GameHarness& game) {
            Campaign campaign(game, kSetup, 2);
            EXPECT_TRUE(campaign.ResumeRun());
        });
    }

    inline static const CampaignSetup kSetup{.world = 2};
};

TEST_F(Hardship, AGameKilledAtAnyMomentOfARunKeepsItsSaveWholeAndItsRun) {
    // The first battle as it opens, its first moves, and deep into the run.
    for (const int frames : {60, 600, 3000}) {
        SCOPED_TRACE(frames);
        options.dataFolder = folder.filePath(QString::number(frames));
        EXPECT_EQ(PlayWith(frames, [] { raise(SIGKILL); }, [](GameHarness&) {}), kKilled);
        ExpectTheRunGoesOn();
    }
}

TEST_F(Hardship, ADiskThatFillsDuringARunIsReportedAndLeavesTheLastGoodSave) {
    // No journal has room for a page any more, so every write fails before it touches the save.
    const auto fill = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{2048, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
    };
    const auto reported = [](GameHarness& game) {
        EXPECT_FALSE(game.Logged("CloudData.db: disk I/O error").isEmpty());
        game.IgnoreErrors("\\.db: disk I/O error");
        // Nor for the files kept beside the saves, which keep what they held.
        game.IgnoreErrors("Cannot write .*; it keeps what it held before");
        // Nor is there room for the cloud save's copy in the store, which is a folder beside the save.
        game.IgnoreErrors("(PUT /user/.*/CloudDatabase failed: Cannot write|Timeout while uploading at /user/)");
    };
    EXPECT_EQ(PlayWith(3000, fill, reported), 0);
    ExpectTheRunGoesOn();
}

// A root process may write anywhere, so the game is played by nobody.
TEST_F(Hardship, AFolderThatBecomesReadOnlyIsNamedInTheError) {
    const int exitCode = RunInNewProcess([&] {
        if (geteuid() == 0 && setresuid(65534, 65534, 65534) != 0) return 2;
        const QTemporaryDir own;
        const QString path = own.filePath("Notes.db");
        SqlConnection save(path);
        save.Execute("CREATE TABLE Note (Text)");
        const QStringList files = {own.path(), path, path + "-journal"};
        const auto restore = qScopeGuard([&] {
            for (const QString& file : files)
                QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        for (const QString& file : files) QFile::setPermissions(file, QFile::ReadOwner | QFile::ExeOwner);
        try {
            save.Execute("INSERT INTO Note VALUES ('lost')");
        } catch (const SqlError& error) {
            return QString(error.what()).contains("(the folder cannot be written)") ? 0 : 3;
        }
        return 4;
    });
    EXPECT_EQ(exitCode, 0);
}

struct Damage {
    QString file;
    bool isCut;
};

// Each file is cut short or has bits flipped; the game starts on it and plays a while at random.
TEST_F(Hardship, ADamagedFileGivesAnErrorOrTheDefaultsAndNeverCostsTheSave) {
    const QString prepared = folder.filePath("prepared");
    options.dataFolder = prepared;
    Launch([](GameHarness& game) {
        Campaign(game, kSetup, 1).PlayRun();
        SetRemoteValue("Ads", R"({"NumberOfSessionsWithoutAds": 1, "InterstitialTimeoutSeconds": 20})");
    });
    const Damage damages[] = {{"CloudData.db", true},
                              {"CloudData.db", false},
                              {"LocalData.db", false},
                              {"preferences.json", true},
                              {"preferences.json", false},
                              {"remote-config.json", true},
                              {"remote-config.json", false},
                              {"Bundles/Android/LatestDLCVersionDatasheet.json", false},
                              {"Bundles/Android/encounter_config_world-2.vma", true},
                              {"Bundles/Android/encounter_config_world-2.vma", false},
                              {"Bundles/Android/encounter_config_world-2.json", false}};
    for (int seed = 1; const auto& [file, isCut] : damages) {
        SCOPED_TRACE(((isCut ? "cut " : "flipped ") + file).toStdString());
        options.dataFolder = folder.filePath(QString::number(++seed));
        ASSERT_EQ(QProcess::execute("cp", {"-a", prepared, options.dataFolder}), 0);
        const QString path = options.dataFolder + '/' + file;
        QByteArray bytes = ReadWholeFile(path);
        ASSERT_FALSE(bytes.isEmpty());
        QRandomGenerator dice(seed);
        if (isCut) bytes.truncate(dice.bounded(static_cast<int>(bytes.size())));
        for (int flip = 0; !isCut && flip < 8; ++flip)
            bytes[dice.bounded(static_cast<int>(bytes.size()))] ^= 1 << dice.bounded(8);
        WriteWholeFile(path, bytes);

        // A save that cannot be read keeps the loading screen, with what went wrong on it.
        enum Outcome { Played, Stalled, Refused };
        const int outcome = RunInNewProcess([&] {
            GameHarness game(options);
            game.IgnoreErrors("");
            game.Start();
            Monkey monkey(game, seed);
            monkey.Play(60);
            if (game.Find("LoadingScreen/failureText")) return Refused;
            return monkey.stall ? Stalled : Played;
        });
        EXPECT_NE(outcome, Stalled);
        EXPECT_LE(outcome, Refused) << "The game crashed";
        // Whatever the player chose, a damaged save is kept as it was: in its place or aside.
        const QFileInfo save(path);
        const QString keptAside = save.dir().filePath(save.completeBaseName() + ".damaged.db");
        if (QFile::exists(keptAside)) EXPECT_EQ(ReadWholeFile(keptAside), bytes) << "A damaged save was overwritten";
        if (outcome == Refused && !QFile::exists(keptAside)) EXPECT_EQ(ReadWholeFile(path), bytes);
        if (outcome == Refused) EXPECT_TRUE(file.endsWith(".db")) << "Only a damaged save may stop the game";
    }
}

// Every outside service that a screen waits for can be offline, stalled or failing, and the game still takes input.
TEST_F(GameTest, RandomPlayFindsNoStallWithTheOutsideWorldDown) {
    const std::pair<OutsideService, ServiceMode> outages[] = {{OutsideService::Network, ServiceMode::Offline},
                                                              {OutsideService::FileStore, ServiceMode::Stall},
                                                              {OutsideService::Ads, ServiceMode::Failure},
                                                              {OutsideService::Ads, ServiceMode::Stall}};
    Start();
    Monkey monkey(*this, 3);
    IgnoreErrors("");
    for (const auto& [service, mode] : outages) {
        SCOPED_TRACE((EnumName(service) + " " + EnumName(mode)).toStdString());
        OutsideServices::SetMode(service, mode);
        monkey.Play(90);
        EXPECT_EQ(monkey.stall, std::nullopt);
        OutsideServices::SetMode(service, ServiceMode::Working);
    }
}

// Found by random play with the outside world down: the hero button, tapped while the world's download was being
// looked into, began a screen change, and the download popup that came next was refused in the middle of it.
TEST_F(GameTest, AnotherScreenChosenWhileADownloadIsLookedIntoLeavesNoFailure) {
    Boot();
    SetHighscore(*this, {.ReachedWorld = 2, .ViewedWorld = 2});
    OpenCampaign();
    TapAt(*ReachablePoint(Find("startAdventureButton")));
    TapAt(*ReachablePoint(Find("heroButton")));
    RunUntil([] { return Player::Screen() == Screens::HeroSelectScene; }, "the heroes");
    Advance(5);
    EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
}

TEST_F(GameTest, RandomPlayFromALateSaveFindsNoStall) {
    Campaign campaign(*this, {.world = 4, .gear = {}}, 4);
    campaign.PlayRun();
    Monkey monkey(*this, 4);
    monkey.Play(180);
    EXPECT_EQ(monkey.stall, std::nullopt);
    EXPECT_GT(monkey.screensSeen.size(), 3);
}

}  // namespace
}  // namespace vellmoor
