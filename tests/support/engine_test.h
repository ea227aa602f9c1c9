#pragma once

#include <gmock/gmock.h>
#include <sqlite3.h>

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
//
// A device's clock runs on between two starts, as a real one does: a launch begins where the last one on its data
// folder left the clock, unless the test has set options.now since. (Saves stamp their writes with it, so a clock that
// went back at every start would make a device's own earlier upload look newer than its save.)
template <class AnyHarness>
class RestartFixture : public testing::Test {
protected:
    void Launch(const std::function<void(AnyHarness&)>& play) {
        EXPECT_EQ(ExitCodeOfLaunch(play), 0) << "The launch failed";
    }

    // Gives the launch's exit code: 0 when it passed, 1 when it failed, 128 plus the number of a signal that ended it.
    int ExitCodeOfLaunch(const std::function<void(AnyHarness&)>& play) {
        const QString clock = ClockFile();
        QDateTime left = QDateTime::fromString(QString::fromUtf8(ReadClock(clock)), Qt::ISODateWithMs);
        // A launch that was killed kept no clock; its last write to the synced save tells how far it came.
        if (const qint64 written = LastWriteTime(options.dataFolder + "/CloudData.db"); written > 0) {
            const QDateTime afterIt = QDateTime::fromSecsSinceEpoch(written + 1, Qt::UTC);
            if (!left.isValid() || afterIt > left) left = afterIt;
        }
        if (left.isValid() && startedAt_.contains(options.dataFolder) &&
            startedAt_[options.dataFolder] == options.now && left > options.now) {
            options.now = left;
        }
        startedAt_[options.dataFolder] = options.now;
        return RunInNewProcess([&] {
            AnyHarness harness(options);
            play(harness);
            KeepClock(clock);
            ExpectCleanLog(harness);
            return HasFailure() ? 1 : 0;
        });
    }

    // Where the clock stands now, for the next launch on this data folder. A launch that is killed says so first.
    void KeepClock() { KeepClock(ClockFile()); }

    QTemporaryDir folder;
    HarnessOptions options{.dataFolder = folder.path()};

private:
    // Beside the data folders rather than in one, which holds only what the game writes.
    QString ClockFile() const { return folder.filePath(QString("clock-%1.txt").arg(qHash(options.dataFolder))); }
    // The stamp of the save's last write, read without touching the file (a killed launch may have left its journal).
    static qint64 LastWriteTime(const QString& path) {
        if (!QFileInfo(path).isFile()) return 0;
        sqlite3* database = nullptr;
        qint64 stamp = 0;
        if (sqlite3_open_v2(qUtf8Printable(path), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(database, "SELECT max(TimeStamp) FROM FileMetadataDAO", -1, &statement, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                stamp = sqlite3_column_int64(statement, 0);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(database);
        return stamp;
    }
    static QByteArray ReadClock(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void KeepClock(const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(Time::UtcNow().toString(Qt::ISODateWithMs).toUtf8());
    }

    // The clock that each data folder's last launch was given.
    std::map<QString, QDateTime> startedAt_;
};

}  // namespace vellmoor
