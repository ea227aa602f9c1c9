/*
 * Checks saving, loading and clearing of snapshots against real files in the data folder. Most
 * tests take the folder's content as a map from path to bytes, run a tool and compare the map
 * again, so a file too many or too few shows as well as a changed one. Database rows are queued
 * before they are written, which is why the tests also look at what a snapshot does with writes
 * still waiting. The last test runs the whole game twice, to load a snapshot in one run and play
 * from it in the next.
 */
#include "qa/database_tools.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "storage/database_service.h"
#include "storage/i_persistent_data.h"
#include "storage/save_files.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

// A small table of the tests' own, with Id as its key, so that rows can be added without touching
// the game's data.
struct NoteDao {
    int Id = 0;
    QString Text;
    RECORD(NoteDao, Id, Text)
    PRIMARY_KEY(Id)
};

QString InData(const QString& path) {
    return Application::DataFolder() + '/' + path;
}

// Every file under the folder, by its path there, with its content; the running game's log and lock are left out.
std::map<QString, QByteArray> Contents(const QString& folder, const QStringList& skipped = {"Snapshots"}) {
    // Keys are relative to the folder and sorted, so two maps can be compared with == whatever
    // order the files are listed in.
    std::map<QString, QByteArray> contents;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = QDir(folder).relativeFilePath(files.next());
        if (path == "vellmoor.log" || path == "vellmoor.lock" || path.endsWith("-journal")) continue;
        // The slash keeps the match to whole folder names: "Snapshots" skips "Snapshots/a.db" but
        // not "Snapshots2/a.db". An empty list skips no folder.
        if (std::ranges::any_of(skipped, [&](const QString& top) { return path.startsWith(top + '/'); })) continue;
        contents[path] = ReadWholeFile(files.filePath());
    }
    return contents;
}

// Reads through a connection of its own, so it sees what is in the file and not what is still
// queued in the game's service.
std::vector<QString> Notes(const QString& path) {
    std::vector<QString> texts;
    for (const auto& row : SqlConnection(path).Execute("SELECT Text FROM NoteDao ORDER BY Id").rows) {
        texts.push_back(row.at(0).As<QString>());
    }
    return texts;
}

class DatabaseToolsTest : public EngineTest {
protected:
    void SetUp() override {
        GameServices::RegisterService<IDatabaseService>(Await(DatabaseService::Create()));
        save = Get<IDatabaseService>()->GetDatabaseProvider()->DatabasePath();
    }

    // Queued, not yet written.
    void Note(int id, const QString& text) { GameDatabase()->InsertData(NoteDao{id, text}); }

    QString save;
};

TEST_F(DatabaseToolsTest, ASnapshotHoldsTheQueuedWritesAndLoadsBackExactly) {
    WriteWholeFile(InData("Bundles/Android/world2.json"), "{}");
    Note(1, "first");
    // Slot 2 is saved twice, with a note queued before each save; the second save has to replace
    // the first and hold both notes.
    DatabaseTools::SaveSnapshot(2);
    Note(2, "second");
    DatabaseTools::SaveSnapshot(2);
    // Leaves the Snapshots folder out, so the snapshot of slot 1 made next does not count as a
    // difference.
    const std::map<QString, QByteArray> saved = Contents(Application::DataFolder());
    EXPECT_THAT(Notes(DatabaseTools::GetSnapshotPath(2) + "/CloudData.db"), ElementsAre("first", "second"));
    EXPECT_FALSE(QDir(DatabaseTools::GetSnapshotPath(2) + "/Snapshots").exists()) << "Snapshots are not nested";
    DatabaseTools::SaveSnapshot(1);

    // Three changes that the load has to undo: a row still in the queue, a new file in a known
    // folder and a stray file at the top.
    Note(3, "after the snapshot");
    WriteWholeFile(InData("Bundles/Android/world3.json"), "{}");
    WriteWholeFile(InData("stray.txt"), "stray");
    // Taken with nothing skipped, to show that loading slot 2 alters neither slot 1 nor slot 2
    // itself.
    const auto others = Contents(InData("Snapshots"), {});
    Step();  // As the testers' button does, so that the frame's own writes are queued.
    EXPECT_TRUE(DatabaseTools::LoadSnapshot(2));

    EXPECT_EQ(Contents(Application::DataFolder()), saved);
    EXPECT_EQ(Contents(InData("Snapshots"), {}), others) << "Every snapshot stays as it was";
    EXPECT_THAT(Notes(save), ElementsAre("first", "second"));
    EXPECT_EQ(SaveFiles::Problem(save), "");
    EXPECT_FALSE(QFile::exists(InData("Snapshots/.incoming")));
}

// A load that cannot be done keeps the save, and the game goes on writing it.
TEST_F(DatabaseToolsTest, AMissingOrDamagedSnapshotChangesNothing) {
    Note(1, "kept");
    DatabaseTools::SaveSnapshot(4);
    // 4096 bytes of x lack the header that an SQLite file begins with, so the save in slot 4
    // cannot be read as a database.
    WriteWholeFile(DatabaseTools::GetSnapshotPath(4) + "/CloudData.db", QByteArray(4096, 'x'));
    const auto before = Contents(Application::DataFolder(), {});

    // Slot 3 was never saved and slot 4 is damaged: two different refusals, each with its own log
    // line.
    EXPECT_FALSE(DatabaseTools::LoadSnapshot(3));
    EXPECT_FALSE(DatabaseTools::LoadSnapshot(4));
    EXPECT_EQ(Logged("There is no snapshot 3 to load").size(), 1);
    EXPECT_EQ(Logged("Snapshot 4 is not loaded, since a save in it is damaged").size(), 1);
    EXPECT_EQ(Contents(Application::DataFolder(), {}), before);

    Note(2, "written after");
    // Both the old row and the new one come back, so the database still takes writes after the
    // refused loads.
    EXPECT_EQ(Await(GameDatabase()->GetTable<NoteDao>()).size(), 2);
}

TEST_F(DatabaseToolsTest, TheLabelsSayWhichSnapshotsExist) {
    const auto label = [&](int number) { return Await(DatabaseQATools::SnapshotQAToolsLabel(number)); };
    DatabaseQATools::SaveSnapQaTool(4);
    EXPECT_EQ(label(4), "snapshot 4\n<color=\"green\">OK</color>");
    DatabaseQATools::ClearSnapQaTool(4);
    // Slot 5 was never saved; clearing an empty slot has to pass quietly.
    DatabaseQATools::ClearSnapQaTool(5);
    EXPECT_EQ(label(4), "snapshot 4\n<color=\"red\">EMPTY</color>");
}

TEST_F(DatabaseToolsTest, ClearingTakesOnlyWhatItNames) {
    const QStringList kept{"Bundles/Android/world2.db", "notes.txt", "Snapshots/Snapshot_1/a.db"};
    // Of the four files written here, LocalData.db alone is expected to go with ClearDB; the
    // database inside Bundles stays, although it has the same ending.
    for (const QString& path : kept + QStringList{"LocalData.db"}) WriteWholeFile(InData(path), "x");
    Note(1, "gone");
    Step();
    // The connections are closed first, so that none still holds a file that ClearDB deletes.
    DatabaseQATools::CloseAllDbConnections();
    DatabaseTools::ClearDB();
    EXPECT_FALSE(QFile::exists(save));
    EXPECT_FALSE(QFile::exists(InData("LocalData.db")));
    for (const QString& path : kept) EXPECT_TRUE(QFile::exists(InData(path))) << path.toStdString();

    DatabaseTools::ClearPersistentFiles();
    // The second tool takes notes.txt and the bundle too, and leaves just the snapshot. Contents
    // passes over the log, so that is checked apart.
    EXPECT_THAT(Contents(Application::DataFolder(), {}), ElementsAre(testing::Key("Snapshots/Snapshot_1/a.db")));
    EXPECT_TRUE(QFile::exists(Application::LogPath()));
}

}  // namespace
}  // namespace vellmoor

namespace vellmoor {
namespace {

using SnapshotRestart = RestartFixture<GameHarness>;

// The whole game, with every database it opens, quits cleanly over a loaded snapshot and starts from it.
TEST_F(SnapshotRestart, TheNextStartPlaysFromTheLoadedSnapshot) {
    Launch([&](GameHarness& game) {
        game.OpenMainMenu();
        Get<IPersistentData>()->SetValue("probe", QString("in the snapshot"));
        DatabaseQATools::SaveSnapQaTool(3);
        // Makes the save differ from the snapshot, so that a next start from the old save would
        // read "after it".
        Get<IPersistentData>()->SetValue("probe", QString("after it"));
        game.Await(DatabaseQATools::LoadSnapQaTool(3));
        // Loading asks the game to quit, and the restored save is read by the next start.
        EXPECT_TRUE(Application::IsQuitRequested());
    });
    Launch([&](GameHarness& game) {
        game.OpenMainMenu();
        EXPECT_EQ(Get<IPersistentData>()->GetValue<QString>("probe"), "in the snapshot");
        for (const QString save : {"CloudData.db", "LocalData.db"}) {
            EXPECT_EQ(SaveFiles::Problem(Application::DataFolder() + '/' + save), "") << save.toStdString();
        }
        EXPECT_TRUE(DatabaseTools::HasSnapshot(3));
    });
}

}  // namespace
}  // namespace vellmoor
