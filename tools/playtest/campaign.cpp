/*
 * Plays a chosen number of runs on one save and reports how they went, stopping at the first run
 * that throws. ReadSetup checks the options and turns them into a CampaignSetup before any game is
 * started. RunCampaign then builds one GameHarness and one Campaign, which all the runs share, and
 * gathers the report from the campaign and its own measurements. The static object at the end ties
 * the option table to RunCampaign, so the choices accepted in ReadSetup and the help texts there
 * have to be changed together.
 */
#include "support/player/campaign.h"

#include <QElapsedTimer>

#include "platform/async/time.h"
#include "platform/records/json.h"
#include "platform/system/files.h"
#include "playtest/subcommand.h"

namespace vellmoor {
namespace {

constexpr int kWorlds = 5;

// The match is exact and case-sensitive: "Greedy" is refused with "--policy takes greedy or
// random".
QString OneOf(const Invocation& invocation, const QString& option, const QStringList& choices) {
    const QString value = invocation.arguments.value(option);
    if (!choices.contains(value)) throw Error("--" + option + " takes " + choices.join(" or "));
    return value;
}

CampaignSetup ReadSetup(const Invocation& invocation) {
    const QString hero = OneOf(invocation, "hero", {"swordsman", "witch"});
    CampaignSetup setup{.hero = hero == "witch" ? Character::Witch : Character::Swordsman,
                        .world = invocation.Number("world", 1, kWorlds),
                        .policy = OneOf(invocation, "policy", {"greedy", "random"})};
    // A challenge is played from a save that has reached the world that opens its pack (the next one; the last
    // pack opens in the last world), in the par gear a player has on reaching that world. Own-par keeps the gear of
    // the challenge's own world, one world behind what a player wears when the pack opens.
    const QString challenge = invocation.arguments.value("challenge");
    // toInt gives 0 for text that is no number, so "x-3" and "2" both fail the range test below.
    // The second part is all that follows the first dash, so "2-3-4" leaves "3-4", which is no
    // number either.
    const int pack = challenge.section('-', 0, 0).toInt();
    if (!challenge.isEmpty()) {
        if (pack < 1 || pack > kWorlds || challenge.section('-', 1).toInt() < 1) {
            throw Error("--challenge takes an id such as 2-3");
        }
        // Replaces what --world gave: 2-3 is played from world 3, and 5-1 stays in world 5.
        setup.world = std::min(pack + 1, kWorlds);
    }
    // A career plays on in the gear it wears, buys runes, plays the challenges and does all else between runs.
    const bool career = invocation.arguments.isSet("career");
    if (career && !challenge.isEmpty()) throw Error("--career plays no single --challenge");
    // With --career the value of --gear is not even looked at, and neither is that of --runes
    // below.
    const QString gear = career ? "worn" : OneOf(invocation, "gear", {"none", "par", "own-par", "worn"});
    if (gear == "own-par" && challenge.isEmpty()) throw Error("--gear own-par is for a --challenge");
    if (gear == "par" || gear == "own-par") {
        const QString file = ":/playtest/par_gear.json";
        // For 2-3, own-par takes the gear of world 2 and par that of world 3. For pack 5 the two
        // are the same.
        const int gearWorld = gear == "own-par" ? pack : setup.world;
        // The hero's option value and the world's number as text are the keys of this JSON, so
        // renaming a hero's option means renaming its key too.
        setup.gear = ParseJson(ReadWholeFile(file), file)[hero][QString::number(gearWorld)];
    }
    setup.playsOn = setup.outfits = gear == "worn";
    setup.runes = career ? "buy" : OneOf(invocation, "runes", {"none", "section", "buy"});
    setup.challenges = career || invocation.arguments.isSet("challenges");
    setup.career = career;
    return setup;
}

void RunCampaign(Invocation& invocation) {
    const CampaignSetup setup = ReadSetup(invocation);
    // None, with --resume, only plays out the saved run.
    const int runs =
        invocation.arguments.isSet("career") ? invocation.Number("career", 1) : invocation.Number("runs", 0);
    QElapsedTimer wall;
    // Started before the harness is built, so wall_seconds includes the start of the game.
    wall.start();
    GameHarness game(invocation.options);
    Campaign campaign(game, setup, static_cast<quint32>(invocation.options.seed));

    // Declared outside the try block so that the handler can name the run that stopped. A stall
    // while resuming is reported as run 1.
    int run = 1;
    bool hasResumed = false;
    try {
        if (invocation.arguments.isSet("resume")) hasResumed = campaign.ResumeRun();
        const QString challenge = invocation.arguments.value("challenge");
        // The cast to void drops the result of PlayChallenge, because both branches of the
        // conditional must have the same type as PlayRun, which returns nothing.
        for (; run <= runs; ++run) challenge.isEmpty() ? campaign.PlayRun() : void(campaign.PlayChallenge(challenge));
    } catch (const Error& stall) {
        std::fprintf(stderr, "Seed %lld, run %d: %s\n", invocation.options.seed, run, stall.what());
        invocation.failed = true;
    }
    // This assigns the whole report, so the entries below must come after it. It also runs after a
    // stall, which keeps the results gathered up to then.
    invocation.report = campaign.Report();
    invocation.report["seed"] = invocation.options.seed;
    if (invocation.arguments.isSet("resume")) invocation.report["resumed"] = hasResumed;
    invocation.report["stalls"] = invocation.failed ? 1 : 0;
    invocation.report["game_seconds"] = std::round(Time::RealNow());
    invocation.report["wall_seconds"] = static_cast<double>(wall.elapsed()) / 1000;
    // VmHWM and VmRSS are Linux's names for the peak and the present resident memory of a process.
    invocation.report["peak_rss_mb"] = Megabytes("VmHWM");
    invocation.report["rss_mb"] = Megabytes("VmRSS");
    invocation.Conclude(game);
}

// Options with a value name take a value. The two without one, challenges and resume, are plain
// flags and are read with isSet.
const Subcommand campaign(
    "campaign", "prepares a save, then plays whole runs, and stops at a stall",
    {{"hero", "swordsman (default) or witch", "HERO", "swordsman"},
     {"world", "1 (default) to 5", "N", "1"},
     {"runs", "how many (default 10)", "N", "10"},
     {"policy", "greedy (default) or random", "POLICY", "greedy"},
     {"gear",
      "none (default); par: what a player owns on reaching the world; own-par, for a challenge: that "
      "of its own world; or worn: from the save "
      "(an empty one by default) each run in the furthest world reached, keeping what is "
      "earned, and between runs wearing, merging and upgrading in the inventory by pointer "
      "(--world is then left out)",
      "GEAR", "none"},
     {"challenge",
      "plays that challenge's run (\"2-3\") in place of a world's, from a save that has reached "
      "the world that opens its pack, whose par gear is then worn "
      "(--world is then left out)",
      "ID", ""},
     {"runes",
      "none (default); section: every rune of the hero's first track section owned from the "
      "start; or buy: between runs the next rune of the track bought whenever the coins allow",
      "RUNES", "none"},
     {"challenges",
      "between runs, claims each challenge won and plays the first open one still to win, as "
      "a player who sees the challenge tab's badge (reported in `challenges`)"},
     {"resume", "first continues the run that the save holds, if there is one"},
     {"career",
      "N whole runs as a sensible player plays them, from the save (an empty one by default): as --gear worn "
      "--runes buy --challenges, and between runs also claims the quests, the patrol, the free rewards of the "
      "store and the chapter chests and buys store chests with the coins beyond the next rune's price, all by "
      "pointer, never paying real money (reported in `career`)",
      "N", "30"}},
    RunCampaign);

}  // namespace
}  // namespace vellmoor
