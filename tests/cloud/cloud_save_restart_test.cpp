#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cloud/cloudsave/ui/popup_cloud_save_exit_game_graphics.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "platform/system/data_folder.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"

namespace vellmoor {
namespace {

struct RestartNoteDao {
    int Id = 0;
    RECORD(RestartNoteDao, Id)
    PRIMARY_KEY(Id)
};

using CloudSaveRestart = RestartTest;

// The restart screen's button ends this copy and asks for the program again as it was started. What the new copy
// would find is noted at the moment it is asked for: every write queued before the tap is in the file, and the data
// folder is free to be taken.
TEST_F(CloudSaveRestart, StartsTheSameCommandLineOnceTheSavesAreWrittenAndTheFolderIsFree) {
    const QString folderPath = folder.path();
    const QString seenPath = folder.filePath("seen by the new copy.json");
    const std::vector<std::string> commandLine = {"/usr/games/vellmoor", "--data-dir", folderPath.toStdString()};
    constexpr int kNotes = 40;
    Launch([=](GameHarness& game) {
        Application::StartedWith(commandLine);
        Application::SetProgramStart([=](const std::vector<std::string>& arguments) {
            QJsonObject seen;
            QJsonArray words;
            for (const std::string& word : arguments) words.append(QString::fromStdString(word));
            seen["arguments"] = words;
            seen["notes"] = static_cast<int>(
                SqlConnection(folderPath + "/CloudData.db").Execute("SELECT Id FROM RestartNoteDao").rows.size());
            try {
                DataFolderLock::Take(folderPath);
                seen["folderIsFree"] = true;
            } catch (const PlayerError&) {
                seen["folderIsFree"] = false;
            }
            QFile file(seenPath);
            if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(seen).toJson());
        });
        game.Boot();
        PopupCloudSaveExitGameGraphics::Open();
        game.RunUntil([&] { return game.CanTap("restartButton"); }, "the restart screen");
        game.Back();
        game.Step(30);
        EXPECT_FALSE(Application::IsQuitRequested()) << "The back key leaves the screen alone";
        // The queue runs one request a frame, so most of these are still waiting when the game quits.
        for (int note = 0; note < kNotes; ++note) GameDatabase()->InsertData(RestartNoteDao{note});
        game.Tap("restartButton");
        game.RunUntil(Application::IsQuitRequested, "the quit");
        EXPECT_TRUE(Application::IsRestartRequested());
        EXPECT_FALSE(QFile::exists(seenPath)) << "Nothing is started while the game still runs";
    });
    QFile file(seenPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "No new copy was asked for";
    const QJsonObject seen = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray expected;
    for (const std::string& word : commandLine) expected.append(QString::fromStdString(word));
    EXPECT_EQ(seen["arguments"].toArray(), expected);
    EXPECT_EQ(seen["notes"].toInt(), kNotes);
    EXPECT_TRUE(seen["folderIsFree"].toBool());
}

}  // namespace
}  // namespace vellmoor
