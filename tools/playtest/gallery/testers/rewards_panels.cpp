#include "core/game_services.h"
#include "idle/i_timed_reward_service.h"
#include "modes/chaos_challenge/chaos_challenge_dao.h"
#include "modes/i_chaos_challenge_service.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "qa/panels/chaos_challenge_test_panel_graphics.h"
#include "qa/panels/timed_rewards_test_panel_graphics.h"
#include "storage/i_database_service.h"

using namespace vellmoor;

// The timed rewards' panel over the campaign screen: one reward claimed, another in its cooldown, then the clock a day
// on, where every row reads the moved clock.
GALLERY_SHOT("qa-timed-rewards") {
    ReachCampaign(game);
    TimedRewardsTestPanelGraphics::Open();
    game.RunUntil([&] {
        const auto* panel = game.Find<TimedRewardsTestPanelGraphics>("TimedRewardsTestPanelGraphics");
        return panel && panel->IsSetUp();
    });
    game.Tap("Gold/setToNow");
    game.Tap("QuickEarningHc/setToNow");
    game.Tap("QuickEarningHc/setToNow");
    game.Tap("UncommonChest/startCooldown");
    game.Advance(1.5);
    GalleryShot::SavePage(game, "claimed");
    game.Tap("clock/day/add");
    game.Tap("toggleSync");
    game.Advance(1.5);
    GalleryShot::SavePage(game, "a-day-on");
}

// The challenges' panel: each hero's rows with a challenge won, one claimed, and one of the other hero's.
GALLERY_SHOT("qa-challenges") {
    ReachCampaign(game);
    const auto challenges = Get<IChaosChallengeService>();
    game.Await(challenges->TryToCompleteChallenge("1-1"));
    game.Await(challenges->TryToCompleteChallenge("1-2"));
    game.Await(GameDatabase()->InsertData(
        ChaosChallengeDao{ChaosChallengeDao::DaoId("1-2", Character::Swordsman), ChallengeStatus::Claimed}));
    game.Await(GameDatabase()->InsertData(
        ChaosChallengeDao{ChaosChallengeDao::DaoId("1-1", Character::Witch), ChallengeStatus::Completed}));
    ChaosChallengeTestPanelGraphics::Open();
    game.RunUntil([&] { return game.CanTap("Swordsman_1-1/claim"); });
    game.Advance(1);
    GalleryShot::SavePage(game, "first-hero");
    auto* panel = game.Find<ChaosChallengeTestPanelGraphics>("ChaosChallengeTestPanelGraphics");
    panel->holder->ScrollTo(game.Find("Witch_1-3"));
    game.Advance(1);
    GalleryShot::SavePage(game, "second-hero");
}
