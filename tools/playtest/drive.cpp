/*
 * Plays the game from a script on standard input, one command a line, and answers on standard
 * output. Drive starts the game, splits each line into words and hands them to Perform, which
 * picks the action by the first word and the number of words after it. An Error from any command
 * ends the session before the report is filled in.
 */
#include <iostream>

#include "platform/scene/scenes.h"
#include "platform/system/diagnostics.h"
#include "playtest/subcommand.h"

namespace vellmoor {
namespace {

double NumberIn(const QString& word) {
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number)) throw Error(QString("\"%1\" is not a number").arg(word));
    return number;
}

double SecondsIn(const QString& word) {
    const double seconds = NumberIn(word);
    if (seconds < 0) throw Error(QString("wait takes 0 seconds or more, not %1").arg(word));
    return seconds;
}

void List(const Harness& game) {
    for (QQuickItem* item : game.Tappables()) {
        const QPoint point = game.ReachablePoint(item)->toPoint();
        std::printf("%s %d %d\n", qUtf8Printable(Harness::NameOf(item)), point.x(), point.y());
    }
}

// What the player reads: each visible text with the name of its item, one a line.
void Read(const Harness& game) {
    for (QQuickItem* item : game.VisibleItems()) {
        const QString text = item->property("text").toString().simplified();
        if (!text.isEmpty()) std::printf("%s: %s\n", qUtf8Printable(Harness::NameOf(item)), qUtf8Printable(text));
    }
}

void Perform(Harness& game, const QStringList& words) {
    const auto is = [&](const char* command, int arguments) {
        // The count includes the command itself: "tap 270 300" has three words, so it matches
        // ("tap", 2) and taps a point. A wrong count, or a name or path with a space in it, ends
        // as an unknown command.
        return words.first() == command && words.size() == arguments + 1;
    };
    if (is("tap", 1)) return game.Tap(words[1]);
    if (is("tap", 2)) return game.TapAt({NumberIn(words[1]), NumberIn(words[2])});
    if (is("drag", 3)) return game.Drag(words[1], {NumberIn(words[2]), NumberIn(words[3])});
    if (is("back", 0)) return game.Back();
    if (is("wait", 1)) return game.Advance(SecondsIn(words[1]));
    if (is("list", 0)) return List(game);
    if (is("read", 0)) return Read(game);
    if (!is("shot", 1)) throw Error("Unknown command: " + words.join(' '));
    if (!game.Screenshot().save(words[1])) throw Error("Cannot write " + words[1]);
}

void Drive(Invocation& invocation) {
    GameHarness game(invocation.options);
    game.Start();
    for (std::string line; std::getline(std::cin, line);) {
        const QStringList words = QString::fromStdString(line).simplified().split(' ', Qt::SkipEmptyParts);
        if (!words.isEmpty()) Perform(game, words);
        // Piped output is buffered, so without this a caller that waits for each answer before
        // sending the next command could hang.
        std::fflush(stdout);
    }
    // The active scene is the fallback when the diagnostic holds no string.
    invocation.report["screen"] = Diagnostics::Read("screen").toString(Scenes::Active());
    invocation.report["popups"] = Diagnostics::Read("popups").toArray();
    invocation.Conclude(game);
}

const Subcommand drive("drive",
                       "runs commands from standard input: tap NAME, tap X Y, drag NAME X Y, back, wait SECONDS, "
                       "list, read (the texts on screen), shot FILE",
                       {}, Drive);

}  // namespace
}  // namespace vellmoor
