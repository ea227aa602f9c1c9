#include "support/monkey.h"

#include <QJsonArray>

#include "playtest/subcommand.h"
#include "support/player/campaign.h"

namespace vellmoor {
namespace {

void RunMonkey(Invocation& invocation) {
    const int minutes = invocation.Number("minutes");
    const QString hero = invocation.arguments.value("hero");
    if (!hero.isEmpty() && hero != "swordsman" && hero != "witch") throw Error("--hero takes swordsman or witch");
    GameHarness game(invocation.options);
    std::optional<Campaign> campaign;
    if (hero.isEmpty()) {
        game.Start();
    } else {
        // In the middle of the game: the first battle of a run, every download in place.
        const Character character = hero == "witch" ? Character::Witch : Character::Swordsman;
        campaign.emplace(game, CampaignSetup{.hero = character}, static_cast<quint32>(invocation.options.seed));
        campaign->StartRun();
    }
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

const Subcommand monkey(
    "monkey", "taps, drags, double-taps and presses back at random, and stops at a stall",
    {{"minutes", "game time to play (default 5)", "N", "5"},
     {"hero", "begin in a run's first battle with swordsman or witch (default: at the loading screen)", "HERO", ""}},
    RunMonkey);

}  // namespace
}  // namespace vellmoor
