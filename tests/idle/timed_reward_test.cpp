/*
 * Checks the timed-reward service and its QML button by claiming rewards in a booted game while
 * the clocks, the network, the time server and the remote values change around it. A claim is
 * counted in a TimedRewardDAO row, and GetAvailability reads from it the claims left and the
 * seconds to the next interval. CheckEnvironment also weighs the last server time and the
 * connection, so the two can disagree about the same reward. Remote values are set before the boot
 * that has to read them.
 */
#include "core/game_services.h"
#include "core/time/epoch.h"
#include "idle/i_patrol_earnings_service.h"
#include "idle/i_timed_reward_service.h"
#include "idle/timed_reward_generic_component.h"
#include "idle/timed_reward_service.h"
#include "platform/async/time.h"
#include "platform/services/outside_services.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"
#include "support/remote_values.h"

namespace vellmoor {
namespace {

using enum TimedReward;
using State = TimedRewardEnvironmentState;

// Two claims in each interval for hard currency, by remote configuration.
void BootWithTwoClaimsEach(GameHarness& game, const QString& interval = "1d0h0m") {
    SetRemoteValue("TimedRewards", QString(R"({"TimedRewardsRemoteData": [{"TimedReward": "QuickEarningHc",
        "TimedRewardCategory": "patrol", "MaxClaimsPerInterval": 2, "IntervalDuration": "%1"}]})")
                                       .arg(interval));
    game.Boot();
}

void MoveGameClock(qint64 seconds) {
    // The offset replaces the one before rather than adding to it: 10 hours and then 10 hours and
    // 301 seconds moves the clock on by 301 seconds. Offsets in a test are therefore all measured
    // from its start.
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(seconds);
}

using TimedRewards = GameTest;

TEST_F(TimedRewards, ClaimsAreCountedInTheirIntervalWithACooldownAfterTheLast) {
    BootWithTwoClaimsEach(*this);
    const auto rewards = Get<ITimedRewardService>();
    const TimedRewardAvailability fresh = Await(rewards->GetAvailability(QuickEarningHc));
    EXPECT_TRUE(fresh.CanClaim);
    EXPECT_EQ(fresh.AvailableClaims, 2);
    // A time below zero means that nothing has to be waited for, here because no interval is
    // running yet.
    EXPECT_LT(fresh.EpochTimeToNextClaim, 0);

    Await(rewards->SaveClaimedNow(QuickEarningHc));
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::Valid);
    MoveGameClock(10 * Epoch::Hour);
    // This claim falls in the interval that the first one opened and does not prolong it, which is
    // why 23 hours on there are 3600 seconds left and not 33 hours.
    Await(rewards->SaveClaimedNow(QuickEarningHc));
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::InCooldown);
    EXPECT_TRUE(Await(rewards->HasAnyAvailableReward(TimedRewardCategory::Patrol))) << "The ad's claims are its own";
    EXPECT_TRUE(Await(rewards->HasAnyAvailableReward(TimedRewardCategory::Store))) << "The store's free claims too";

    // The device clock is ten hours ahead of the last server time.
    MoveGameClock(10 * Epoch::Hour + 301);
    // Both claims are spent at this point, so the answer also shows that a wrong clock is reported
    // ahead of a cooldown.
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::TimeTravel);

    struct Case {
        qint64 at;
        int claims;
        qint64 toNext;
    };
    // Ten seconds either side of a day after the first claim: the game's clock moves on a little with every frame that
    // the awaits above have taken, which a start with more to set up makes a second or two.
    for (const auto& [at, claims, toNext] :
         {Case{23 * Epoch::Hour, 0, 3600}, {Epoch::Day - 10, 0, 10}, {Epoch::Day + 10, 2, -10}}) {
        MoveGameClock(at);
        const TimedRewardAvailability availability = Await(rewards->GetAvailability(QuickEarningHc));
        EXPECT_EQ(availability.AvailableClaims, claims) << at;
        EXPECT_EQ(availability.CanClaim, claims > 0) << at;
        // The tolerance is smaller than the ten seconds on either side of the day, so a few slow
        // frames cannot turn a wait into an open interval unnoticed.
        EXPECT_NEAR(availability.EpochTimeToNextClaim, toNext, 5) << at;
    }

    // Asking wrote nothing: the row of the interval that ran out stays until the claim that opens the next one, which
    // counts from one again.
    const auto claimed = [&] {
        // Reads the row itself, because GetAvailability already treats an interval that ran out as
        // empty and would hide what is stored.
        return Await(GameDatabase()->GetObjectOrDefault<TimedRewardDAO>("RewardKey", "QuickEarningHc"))
            .value_or(TimedRewardDAO{})
            .AlreadyClaimedAmount;
    };
    EXPECT_EQ(claimed(), 2);
    Await(rewards->SaveClaimedNow(QuickEarningHc));
    EXPECT_EQ(claimed(), 1);
    const TimedRewardAvailability reopened = Await(rewards->GetAvailability(QuickEarningHc));
    EXPECT_EQ(reopened.AvailableClaims, 1);
    // The new interval starts at the claim that opens it. Counted from the end of the old one, ten
    // seconds earlier, it would have 86390 seconds left and miss the tolerance.
    EXPECT_NEAR(reopened.EpochTimeToNextClaim, Epoch::Day, 5);
}

// The patrol's ad and the store's card may count a claim in the same frames; neither count may be lost.
TEST_F(TimedRewards, ClaimsMadeAtOnceAreEachCounted) {
    BootWithTwoClaimsEach(*this);
    const auto rewards = Get<ITimedRewardService>();
    // Readied before the two saves but called after them: if it wrote back a count taken when it
    // was readied, it would wipe out theirs and the row would say 1 instead of 3.
    const Task<std::function<void()>> readied = rewards->ReadyClaim(QuickEarningHc);
    const Task<> first = rewards->SaveClaimedNow(QuickEarningHc);
    const Task<> second = rewards->SaveClaimedNow(QuickEarningHc);
    Await(first);
    Await(second);
    Await(readied)();
    EXPECT_EQ(Await(GameDatabase()->GetObjectOrDefault<TimedRewardDAO>("RewardKey", "QuickEarningHc"))
                  .value_or(TimedRewardDAO{})
                  .AlreadyClaimedAmount,
              3);
    // Two allowed less three counted. Saving does not refuse a claim over the limit and the
    // difference is not cut off at zero, so code that reads AvailableClaims has to cope with a
    // negative number.
    EXPECT_EQ(Await(rewards->GetAvailability(QuickEarningHc)).AvailableClaims, -1);
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::InCooldown);
}

// Each reward that a store card or the patrol offers has its entry, so that asking after it logs no error; the rare
// chest is the weekly one.
TEST_F(TimedRewards, EveryRewardHasItsEntry) {
    Boot();
    const auto rewards = Get<ITimedRewardService>();
    for (const TimedReward reward : EnumValues<TimedReward>()) {
        if (reward == None) continue;
        EXPECT_TRUE(Await(rewards->GetAvailability(reward)).CanClaim) << EnumName(reward).toStdString();
    }
    Await(rewards->SaveClaimedNow(RareChest));
    // One claim closes the chest. Six days would be enough for any daily interval to reopen, so a
    // refusal here tells the weekly one apart.
    MoveGameClock(6 * Epoch::Day);
    EXPECT_FALSE(Await(rewards->GetAvailability(RareChest)).CanClaim);
    MoveGameClock(7 * Epoch::Day + 10);
    EXPECT_TRUE(Await(rewards->GetAvailability(RareChest)).CanClaim);
}

TEST_F(TimedRewards, TheEnvironmentIsCheckedInOrderAndABlockedSyncKeepsTheLastServerTime) {
    BootWithTwoClaimsEach(*this);
    const auto rewards = Get<ITimedRewardService>();
    // The start does not wait for the time server, so its answer gets a second to arrive before
    // the state is expected to be Valid.
    Advance(1);
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::Valid);

    rewards->ToggleBlockTimeServerSync();
    Time::SetWallClock(Time::UtcNow().addSecs(2 * 3600));
    ExpectError("Time Server Sync FAILED");
    // The blocked sync fails and leaves the old server time in place, now two hours behind the
    // device clock.
    Await(rewards->UpdateServerSyncTime());
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::TimeTravel);
    // The call flips the block, so this second one lifts it again.
    rewards->ToggleBlockTimeServerSync();
    Await(rewards->UpdateServerSyncTime());
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::Valid);

    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::NoInternet);
    for (int claim = 0; claim < 2; ++claim) Await(rewards->SaveClaimedNow(QuickEarningHc));
    // A spent reward is reported as such even when offline. With the clock check ahead of both,
    // the order is TimeTravel, InCooldown, NoInternet and then Valid.
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::InCooldown);
    // With the cooldown gone, the missing connection shows through again.
    rewards->FlushCooldown();
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::NoInternet);
}

TEST_F(TimedRewards, AStalledTimeServerHoldsUpNeitherTheStartNorACheck) {
    OutsideServices::SetMode(OutsideService::ServerTime, ServiceMode::Stall);
    BootWithTwoClaimsEach(*this);
    const auto rewards = Get<ITimedRewardService>();
    EXPECT_THAT(Logged("Time Server Sync FAILED"), testing::IsEmpty()) << "The start waited for the server";
    // With no server time ever, the device clock cannot be trusted.
    EXPECT_EQ(Await(rewards->CheckEnvironment(QuickEarningHc)), State::TimeTravel);
    // The claims left do not depend on server time, so CanClaim is true here although the
    // environment is not Valid.
    EXPECT_TRUE(Await(rewards->GetAvailability(QuickEarningHc)).CanClaim);
    // Announced before the clock advances, since the stalled sync gives up and logs its error
    // within these three seconds.
    ExpectError("Time Server Sync FAILED");
    Advance(3);
    EXPECT_EQ(Logged("Time Server Sync FAILED").size(), 1);
}

using TimedRewardsRestart = RestartTest;

TEST_F(TimedRewardsRestart, AMalformedRemoteValueGivesWayToTheDefaults) {
    struct Case {
        const char* key;
        const char* value;
        const char* logged;
    };
    // The first two values cannot be read as their types. The third can, but repeats RuleId 0
    // within one reward, and that too must discard the whole value.
    for (const auto& [key, value, logged] :
         {Case{"TimedRewards", R"({"TimedRewardsRemoteData": [{"TimedReward": "QuickEarningHc",
                  "TimedRewardCategory": "Patrol", "MaxClaimsPerInterval": 9, "IntervalDuration": "a day"}]})",
               "RemoteConfig Rejected"},
          {"PatrolEarnings", R"({"TimeRule": {"OfflineMaxTimeInMinutes": "long"}})", "RemoteConfig Rejected"},
          {"PatrolEarnings", R"({"TimeRule": {"OfflineMaxTimeInMinutes": 5}, "QuickEarningsRule":
                  {"HardCurrencyCost": 1, "TimeToBeEarnedInMinutes": 1}, "PatrolWorldPoints": [],
                  "PatrolEarningsRemoteConfigs": [{"RewardId": "SC", "EarningRules": [
                  {"RuleId": 0, "WorldPoints": 0, "PointsByThreshold": 1, "QuantityByFullPoint": 1},
                  {"RuleId": 0, "WorldPoints": 1, "PointsByThreshold": 1, "QuantityByFullPoint": 1}]}]})",
           "lists a rule twice"}}) {
        Launch([&](GameHarness& game) {
            // The values of earlier launches stay; a rejected one would reject this launch's too.
            SetRemoteValue("TimedRewards", R"({"TimedRewardsRemoteData": []})");
            // Has to follow the empty list above, which it replaces when the key is TimedRewards.
            SetRemoteValue(key, value);
            if (QString(logged).contains("twice")) game.ExpectError(logged);
            game.Boot();
            EXPECT_EQ(game.Logged(logged).size(), 1) << key;
            // An accepted value would show 9 claims here, or 5 minutes below, in place of the
            // defaults.
            EXPECT_EQ(game.Await(Get<ITimedRewardService>()->GetAvailability(QuickEarningHc)).AvailableClaims, 2);
            EXPECT_EQ(Get<IPatrolEarningsService>()->PatrolEarningsRemoteConfig().TimeRule.OfflineMaxTimeInMinutes,
                      720);
        });
    }
}

TEST_F(TimedRewards, AButtonShowsItsClaimsLeftAndCountsDownOnceNoneIsLeft) {
    // A one-minute interval lets the test sit through the whole countdown.
    BootWithTwoClaimsEach(*this, "0d0h1m");
    const auto button = LoadQml<TimedRewardGenericComponent>(R"(
        TimedRewardGenericComponent {
            timedReward: "QuickEarningHc"; showRemainingClaims: true
            buttonText: Label {}
            remainingClaimsLeftLabel: Label {}
            timeCountdown: CountdownLabel {}
        })");
    int emptied = 0;
    button->Setup("Buy", "%1 left", [&] { ++emptied; });
    Advance(0.5);
    EXPECT_EQ(button->buttonText->Text(), "Buy");
    EXPECT_EQ(button->remainingClaimsLeftLabel->Text(), "2 left");

    Await(button->SetClaim());
    EXPECT_EQ(button->remainingClaimsLeftLabel->Text(), "1 left");
    // Blanked by hand to show that the claim that takes the last one leaves the text alone, and
    // that the end of the countdown writes it back.
    button->buttonText->SetText("");
    Await(button->SetClaim());
    EXPECT_EQ(button->remainingClaimsLeftLabel->Text(), "0 left");
    EXPECT_EQ(button->buttonText->Text(), "");
    // Two claims, one call: the callback belongs to running out, not to each claim.
    EXPECT_EQ(emptied, 1);

    // The countdown runs out with the interval, and the button reads as before.
    Advance(62);
    EXPECT_EQ(button->buttonText->Text(), "Buy");
    EXPECT_EQ(button->remainingClaimsLeftLabel->Text(), "2 left");
}

}  // namespace
}  // namespace vellmoor
