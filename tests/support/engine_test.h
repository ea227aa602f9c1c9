#pragma once

#include <gmock/gmock.h>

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
        return RunInNewProcess([&] {
            AnyHarness harness(options);
            play(harness);
            ExpectCleanLog(harness);
            return HasFailure() ? 1 : 0;
        });
    }

    QTemporaryDir folder;
    HarnessOptions options{.dataFolder = folder.path()};
};

}  // namespace vellmoor
