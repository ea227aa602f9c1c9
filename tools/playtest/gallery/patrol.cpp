#include "economy/i_credits.h"
#include "idle/i_patrol_earnings_service.h"
#include "idle/i_timed_reward_service.h"
#include "playtest/gallery.h"
#include "run/i_progression_manager.h"
#include "support/hub_progress.h"

// The patrol, reached from the hub's button by a hero who has come to the third world and been away for five hours.
namespace vellmoor {
namespace {

Ref<IPatrolEarningsService> SendOnPatrol(GameHarness& game, int minutes) {
    SetHighscore(game, {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 2});
    const auto patrol = Get<IPatrolEarningsService>();
    game.Await(patrol->TryToStartEarnings());
    game.Await(patrol->AddMinutesInPatrolTime(minutes));
    game.Await(patrol->AddMinutesToRewardPoints(minutes));
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 85, "gallery");
    return patrol;
}

}  // namespace

GALLERY_SHOT("patrol") {
    SendOnPatrol(game, 240);
    game.OpenCampaign();
    game.Advance(1);
    GalleryShot::SavePage(game, "hub-button");
    game.Tap("patrolHubButton");
    game.Advance(2);
    GalleryShot::SavePage(game, "popup");
    game.Tap("patrolQuickButton");
    game.Advance(1.5);
    GalleryShot::SavePage(game, "quick");
    game.Back();
    game.Advance(1);
    game.Tap("patrolClaimButton");
    game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the rewards popup");
    game.Advance(1.5);
    GalleryShot::SavePage(game, "collected");
    game.Tap("collectRewards");
    game.Advance(2);
    GalleryShot::SavePage(game, "nothing-yet");

    // The free ones used up: that button counts down to the next; then the bought ones too.
    const auto timed = Get<ITimedRewardService>();
    for (int claim = 0; claim < 3; ++claim) game.Await(timed->SaveClaimedNow(TimedReward::QuickEarningAd));
    timed->FlushCooldown();
    game.Tap("patrolQuickButton");
    game.Advance(1.5);
    GalleryShot::SavePage(game, "no-free-quick-left");
    game.Back();
    game.Advance(1);
    for (int claim = 0; claim < 2; ++claim) game.Await(timed->SaveClaimedNow(TimedReward::QuickEarningHc));
    timed->FlushCooldown();
    game.Tap("patrolQuickButton");
    game.Advance(1.5);
    GalleryShot::SavePage(game, "no-quick-left");
}

// The witch, in the second world while the swordsman has come to the fourth: both have their icon, and she patrols her
// own world.
GALLERY_SHOT("patrol-witch") {
    const auto progression = Get<IProgressionManager>();
    game.OpenMainMenu();
    game.Await(progression->UpdateRunHighscore(Character::Swordsman, {.ReachedWorld = 4, .ViewedWorld = 4}));
    game.Await(progression->UnlockCharacter(Character::Witch));
    game.Await(progression->UnlockVisualCharacter(Character::Witch));
    game.Await(progression->SetSelectedCharacter(Character::Witch));
    SetHighscore(game, {.ReachedWorld = 2, .ViewedWorld = 2, .ReachedStage = 1});
    game.Await(Get<IPatrolEarningsService>()->TryToStartEarnings());
    game.OpenCampaign();
    game.Tap("patrolHubButton");
    game.Advance(2);
}

}  // namespace vellmoor
