#include "support/monkey.h"

#include <QJsonArray>

#include "platform/async/time.h"
#include "platform/system/diagnostics.h"
#include "playtest/subcommand.h"
#include "support/player/campaign.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

void RunMonkey(Invocation& invocation) {
    const int minutes = invocation.Number("minutes", 1);
    const QString hero = invocation.arguments.value("hero");
    int runs = 0;
    if (!hero.isEmpty() && hero != "swordsman" && hero != "witch") throw Error("--hero takes swordsman or witch");
    GameHarness game(invocation.options);
    Monkey monkey(game, static_cast<quint32>(invocation.options.seed));
    const double seconds = minutes * 60.0;
    if (hero.isEmpty()) {
        game.Start();
        monkey.Play(seconds);
    } else {
        // Battle after battle: whenever the monkey has left one, a new run takes it back.
        const Character character = hero == "witch" ? Character::Witch : Character::Swordsman;
        Campaign campaign(game, CampaignSetup{.hero = character}, static_cast<quint32>(invocation.options.seed));
        const auto hasLeft = [] { return Diagnostics::Read("screen").toString() != Screens::CombatScene; };
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !monkey.stall;) {
            campaign.StartRun();
            ++runs;
            monkey.Play(end - Time::RealNow(), hasLeft);
        }
    }
    if (monkey.stall) std::fprintf(stderr, "%s\n", qUtf8Printable(*monkey.stall));
    invocation.failed = monkey.stall.has_value();
    invocation.report["actions"] = monkey.actions;
    invocation.report["stalls"] = monkey.stall ? 1 : 0;
    if (!hero.isEmpty()) invocation.report["runs_started"] = runs;
    invocation.report["screens_seen"] =
        QJsonArray::fromStringList({monkey.screensSeen.begin(), monkey.screensSeen.end()});
    invocation.Conclude(game);
}

const Subcommand monkey("monkey", "taps, drags, double-taps and presses back at random, and stops at a stall",
                        {{"minutes", "game time to play (default 5)", "N", "5"},
                         {"hero",
                          "play in battles with swordsman or witch, starting a run whenever it has left one "
                          "(default: the whole game from the loading screen)",
                          "HERO", ""}},
                        RunMonkey);

}  // namespace
}  // namespace vellmoor
