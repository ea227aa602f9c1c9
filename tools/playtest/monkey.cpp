#include "support/monkey.h"

#include <QJsonArray>

#include "core/game_services.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "idle/i_patrol_earnings_service.h"
#include "platform/async/time.h"
#include "platform/system/diagnostics.h"
#include "playtest/subcommand.h"
#include "quests/i_feature_unlock_service.h"
#include "run/i_progression_manager.h"
#include "support/player/campaign.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

// As if the swordsman's last run had ended in world three: the quests and the patrol are there, with their
// announcements still to be shown, and the monkey goes on from the campaign screen. A save that has come further
// keeps its own progress.
void MoveOnPastWorldOne(GameHarness& game) {
    constexpr int kWorld = 3;
    const auto flow = Get<IScreenFlowController>();
    game.RunUntil([&] { return !flow->IsInTransition(); }, "the end of a change of screen");
    const auto progression = Get<IProgressionManager>();
    if (game.Await(progression->GetCharacterRunHighscore(Character::Swordsman)).ReachedWorld < kWorld) {
        game.Await(progression->UpdateRunHighscore(Character::Swordsman,
                                                   {.ReachedWorld = kWorld, .ViewedWorld = kWorld, .ReachedStage = 2}));
    }
    game.Await(Get<IPatrolEarningsService>()->UpdateRewardRules());
    game.Await(FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd());
    game.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
}

void RunMonkey(Invocation& invocation) {
    const int minutes = invocation.Number("minutes", 1);
    const QString hero = invocation.arguments.value("hero");
    int runs = 0;
    if (!hero.isEmpty() && hero != "swordsman" && hero != "witch") throw Error("--hero takes swordsman or witch");
    GameHarness game(invocation.options);
    Monkey monkey(game, static_cast<quint32>(invocation.options.seed));
    const double seconds = minutes * 60.0;
    if (hero.isEmpty()) {
        // A newcomer's game for the first half; the second half is that of a player past world one, which a monkey
        // would never get to by itself.
        game.Start();
        monkey.Play(seconds / 2);
        if (!monkey.stall) {
            MoveOnPastWorldOne(game);
            monkey.Play(seconds / 2);
        }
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
                          "(default: the whole game from the loading screen, and for the second half from the "
                          "campaign screen of a player past world one)",
                          "HERO", ""}},
                        RunMonkey);

}  // namespace
}  // namespace vellmoor
