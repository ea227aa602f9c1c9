/*
 * Checks that one copy of the game at a time holds a data folder, and that a folder is turned down
 * before use if the saves could not be kept in it. Each test works in a temporary folder of its
 * own, takes the lock or runs the check, and looks at the files left behind or at the text of the
 * PlayerError thrown.
 */
#include <sys/stat.h>

#include "platform/records/sql_connection.h"
#include "platform/system/data_folder.h"
#include "platform/system/files.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A failed ASSERT leaves only this helper, not the test that called it. The file is flushed and
// closed when it goes out of scope, so callers can read it at once.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What a copy that died, or one on another machine, leaves behind must never keep the game out.
TEST(DataFolderLocks, AreTakenWhateverAStaleLockFileHolds) {
    const QTemporaryDir folder;
    // In turn: nothing at all, bytes that are no record, a process on another host, and a process
    // number above any that Linux gives out.
    const QByteArray leftBehind[] = {"", "\x01\xff garbage\n", "4242 far-away-host\n", "999999999 localhost\n"};
    for (const QByteArray& content : leftBehind) {
        WriteFile(DataFolderLock::PathIn(folder.path()), content);
        {
            // Held by name to the end of the inner block; its release there is what removes the
            // file checked next.
            const auto lock = DataFolderLock::Take(folder.path());
        }
        EXPECT_FALSE(QFile::exists(DataFolderLock::PathIn(folder.path()))) << "It goes with the copy that held it";
    }
}

TEST(DataFolderLocks, HeldByAnotherCopyNameTheCopyAndTheLockFile) {
    const QTemporaryDir folder;
    const QString lockFile = DataFolderLock::PathIn(folder.path());
    // Must outlive both attempts below. They come from this same process, so the message is
    // expected to carry its own number.
    const auto held = DataFolderLock::Take(folder.path());
    EXPECT_THAT([&] { DataFolderLock::Take(folder.path()); },
                ThrowsMessage<PlayerError>(AllOf(HasSubstr(QString("process %1 on ").arg(getpid()).toStdString()),
                                                 HasSubstr(lockFile.toStdString()))));

    // A holder that wrote nothing that can be read is named as what it is.
    WriteFile(lockFile, "");
    EXPECT_THAT([&] { DataFolderLock::Take(folder.path()); },
                ThrowsMessage<PlayerError>(HasSubstr("Another program is using the data folder")));
}

TEST(DataFolders, AreRefusedWhenTheGameCouldNotKeepItsFilesThere) {
    const QTemporaryDir root;
    const QString readOnlyFile = root.filePath("readonly/CloudData.db");
    ASSERT_TRUE(QDir().mkpath(root.filePath("readonly")));
    WriteFile(readOnlyFile, "");
    chmod(QFile::encodeName(readOnlyFile), 0444);
    // Grows by 41 characters a round until it is past the limit. Each folder name stays at 40,
    // well within what file systems take, so only the whole length can be the reason for the
    // refusal.
    QString tooLong = root.path();
    while (tooLong.size() <= DataFolder::kMaxPathBytes) tooLong += "/" + QString(40, 'd');

    // Nothing can be created directly under /proc, whoever runs the test.
    const std::pair<QString, QString> refusals[] = {
        {"/proc/vellmoor", "cannot write /proc/vellmoor"},
        {root.filePath("readonly"), "cannot write " + readOnlyFile + " (it is read-only)"},
        {tooLong, QString("at most %1").arg(DataFolder::kMaxPathBytes)}};
    for (const auto& [folder, message] : refusals) {
        EXPECT_THAT([&] { DataFolder::Check(folder); }, ThrowsMessage<PlayerError>(HasSubstr(message.toStdString())));
    }
    EXPECT_FALSE(QFile::exists(tooLong)) << "Nothing is made in a folder that is refused";
}

// The longest folder that is let through still holds every database the game opens, under its longest name.
TEST(DataFolders, TheLongestAcceptedFolderHoldsTheSaves) {
    const QTemporaryDir root;
    QString folder = root.path();
    while (folder.size() < DataFolder::kMaxPathBytes) folder += '/' + QString(40, 'd');
    // The loop may overshoot by up to 40 characters; cutting back gives a path of exactly the
    // longest accepted length.
    folder.truncate(DataFolder::kMaxPathBytes);
    DataFolder::Check(folder);
    const QString save = folder + "/LocalizationDB.db";
    {
        // The connection is a temporary that ends with this statement, so the database is closed
        // before its bytes are read for the copy.
        SqlConnection(save).Execute("CREATE TABLE Language (Name)");
    }
    SqlConnection::ReplaceFile(folder + "/CloudData.db", ReadWholeFile(save));
    // A count gives one row even for an empty table, so the one row shows that the table itself
    // came over with the copied bytes.
    EXPECT_EQ(SqlConnection(folder + "/CloudData.db").Execute("SELECT count(*) FROM Language").rows.size(), 1);
}

}  // namespace
}  // namespace vellmoor
