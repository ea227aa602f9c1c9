#include "support/monkey.h"

#include <QJsonArray>

#include "playtest/subcommand.h"

namespace vellmoor {
namespace {

void RunMonkey(Invocation& invocation) {
    const int minutes = invocation.Number("minutes");
    GameHarness game(invocation.options);
    game.Start();
    Monkey monkey(game, static_cast<quint32>(invocation.options.seed));
    monkey.Play(minutes * 60.0);

    if (monkey.stall) std::fprintf(stderr, "%s\n", qUtf8Printable(*monkey.stall));
    invocation.failed = monkey.stall.has_value();
    invocation.report["actions"] = monkey.actions;
    invocation.report["stalls"] = monkey.stall ? 1 : 0;
    invocation.report["screens_seen"] =
        QJsonArray::fromStringList({monkey.screensSeen.begin(), monkey.screensSeen.end()});
    invocation.Conclude(game);
}

const Subcommand monkey("monkey", "taps, drags, double-taps and presses back at random, and stops at a stall",
                        {{"minutes", "game time to play (default 5)", "N", "5"}}, RunMonkey);

}  // namespace
}  // namespace vellmoor
