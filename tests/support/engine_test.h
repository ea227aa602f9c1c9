#pragma once

#include <gmock/gmock.h>

#include "platform/async/time.h"
#include "support/harness.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << (text.isNull() ? "null" : '"' + text.toStdString() + '"');
}

namespace vellmoor {

inline void ExpectCleanLog(Harness& harness) {
    harness.Shutdown();
    EXPECT_THAT(harness.UnexpectedErrors(), testing::IsEmpty());
    EXPECT_THAT(harness.MissingErrors(), testing::IsEmpty());
}

// Makes a fixture of a harness. Any error in the log that the test did not expect fails it.
template <class AnyHarness>
class Fixture : public testing::Test, public AnyHarness {
protected:
    void TearDown() override { ExpectCleanLog(*this); }
};

// The engine without the game.
using EngineTest = Fixture<Harness>;

// For tests of what survives a restart: each launch is a new process on the same data folder.
template <class AnyHarness>
class RestartFixture : public testing::Test {
protected:
    void Launch(const std::function<void(AnyHarness&)>& play) {
        EXPECT_EQ(ExitCodeOfLaunch(play), 0) << "The launch failed";
    }

    // Gives the launch's exit code: 0 when it passed, 1 when it failed, 128 plus the number of a signal that ended it.
    int ExitCodeOfLaunch(const std::function<void(AnyHarness&)>& play) {
        // A device's clock runs on between two launches: one that the test gives no time of its own starts where the
        // launch before it ended (a minute after that one began, if it was killed), so that nothing it saves is
        // stamped earlier than what that launch saved.
        HarnessOptions launch = options;
        if (lastStart_.isValid() && options.now == lastGivenNow_) {
            launch.now = lastEnd_.isValid() ? lastEnd_.addSecs(1) : lastStart_.addSecs(60);
        }
        lastGivenNow_ = options.now;
        lastStart_ = launch.now;
        const QString endFile = clockFolder_.filePath("end");
        QFile::remove(endFile);
        const int exitCode = RunInNewProcess([&] {
            AnyHarness harness(launch);
            play(harness);
            ExpectCleanLog(harness);
            QFile end(endFile);
            if (end.open(QFile::WriteOnly)) end.write(Time::UtcNow().toString(Qt::ISODateWithMs).toUtf8());
            return HasFailure() ? 1 : 0;
        });
        QFile end(endFile);
        lastEnd_ = end.open(QFile::ReadOnly) ? QDateTime::fromString(end.readAll(), Qt::ISODateWithMs) : QDateTime();
        return exitCode;
    }

    QTemporaryDir folder;
    HarnessOptions options{.dataFolder = folder.path()};

private:
    QTemporaryDir clockFolder_;
    QDateTime lastGivenNow_;
    QDateTime lastStart_;
    QDateTime lastEnd_;
};

}  // namespace vellmoor
