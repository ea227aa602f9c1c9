#include <QJsonDocument>
#include <QJsonObject>

#include "support/game_test.h"

namespace vellmoor {
namespace {

using testing::HasSubstr;
using Arguments = RestartTest;

struct Ending {
    int exitCode = 0;
    QString errors;
    QString lastLine;
};

// Runs one of the programs built beside the tests, as a player or a script starts it, in `environment` alone.
Ending RunProgram(const QString& program, const QStringList& arguments, const QStringList& environment,
                  const QString& workingFolder) {
    QProcess process;
    process.setEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir().filePath(program), arguments);
    if (!process.waitForFinished()) {
        process.kill();
        process.waitForFinished();
        return {.exitCode = -1, .errors = "still running"};
    }
    const QStringList lines = QString(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return {.exitCode = process.exitCode(),
            .errors = process.readAllStandardError(),
            .lastLine = lines.value(lines.size() - 1)};
}

// A value left empty or a word the game does not take would otherwise give the usual folder, and a home that is not
// there would give one at the root of the file system.
TEST_F(Arguments, TheGameStopsAtAnEmptyValueAStrayWordOrNoHome) {
    const QString offscreen = "QT_QPA_PLATFORM=offscreen";
    const QString home = "HOME=" + folder.path();
    const struct {
        QStringList arguments;
        QStringList environment;
        const char* message;
    } cases[] = {
        {{"--data-dir="}, {offscreen, home}, "--data-dir was given no folder"},
        {{"--data-dir", ""}, {offscreen, home}, "--data-dir was given no folder"},
        {{"--data-dir", folder.path(), "saves"}, {offscreen, home}, "takes no argument \"saves\""},
        {{}, {offscreen, "HOME="}, "HOME is empty, and XDG_DATA_HOME is not set"},
        {{}, {offscreen}, "HOME is empty, and XDG_DATA_HOME is not set"},
        {{}, {offscreen, "HOME=relative", "XDG_DATA_HOME=" + folder.path()}, "HOME is not a full path, and XDG_CACHE"},
    };
    for (const auto& [arguments, environment, message] : cases) {
        const Ending ending = RunProgram("vellmoor", arguments, environment, folder.path());
        EXPECT_EQ(ending.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_THAT(ending.errors.toStdString(), HasSubstr(message));
    }
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::IsEmpty());
}

// A script that misspells a subcommand or gives a count below zero must not pass for a trial that played nothing.
TEST_F(Arguments, ThePlaytestProgramNamesWhatIsWrongInItsLastLine) {
    const std::pair<QString, const char*> cases[] = {
        {"", "No subcommand given"},
        {"campain", "Unknown subcommand \"campain\""},
        {"campaign --runs -1", "--runs takes a whole number, 0 or more, not \"-1\""},
        {"campaign --world 6", "--world takes a whole number, 1 to 5, not \"6\""},
        {"campaign --runs 99999999999", "--runs takes a whole number, 0 or more, not \"99999999999\""},
        {"campaign --seed -3", "--seed takes a whole number, 0 or more, not \"-3\""},
        {"campaign 5", "campaign takes no argument \"5\""},
        {"monkey --minutes -2", "--minutes takes a whole number, 1 or more, not \"-2\""},
        {"monkey --minutes 0", "--minutes takes a whole number, 1 or more, not \"0\""},
        {"monkey --data-dir=", "--data-dir was given no folder"},
        {"inventory-bench --items 0", "--items takes a whole number, 1 or more, not \"0\""},
    };
    for (const auto& [words, message] : cases) {
        const QStringList arguments = words.split(' ', Qt::SkipEmptyParts);
        const Ending ending = RunProgram("vellmoor-playtest", arguments, {"QT_QPA_PLATFORM=offscreen"}, folder.path());
        EXPECT_EQ(ending.exitCode, 1) << words.toStdString();
        EXPECT_THAT(ending.errors.toStdString(), HasSubstr(message));
        const QJsonObject report = QJsonDocument::fromJson(ending.lastLine.toUtf8()).object();
        EXPECT_EQ(report["failure"].toString(), message) << words.toStdString();
    }
}

}  // namespace
}  // namespace vellmoor
