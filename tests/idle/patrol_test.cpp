#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "idle/i_patrol_earnings_service.h"
#include "idle/patrol_config.h"
#include "platform/async/time.h"
#include "platform/records/json.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "store/store_types.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/remote_values.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using enum RewardIdEnum;

// Ten minutes of patrol are worth half a point of coins (4 each) and a twentieth of a key; 12 hours at most.
PatrolEarningsRemoteConfig TestConfig() {
    PatrolEarningsRemoteConfig config;
    config.TimeRule.OfflineMaxTimeInMinutes = 720;
    config.PatrolUnlockRule = PatrolUnlockRule{{2, 0}, 60};
    config.QuickEarningsRule = {20, 120};
    config.PatrolEarningsRemoteConfigs = {{SC, {{0, 0, 0.5, 4}}}, {CommonKey, {{0, 0, 0.05, 1}}}};
    config.PatrolWorldPoints = {{0, 1}};
    return config;
}

Ref<IPatrolEarningsService> BootPatrol(GameHarness& game, bool unlocked = true) {
    SetRemoteValue("PatrolEarnings", JsonText(ToJson(TestConfig())));
    game.OpenMainMenu();
    if (unlocked) SetHighscore(game, {3, 3, 1});
    const auto patrol = Get<IPatrolEarningsService>();
    game.Await(patrol->TryToStartEarnings());
    return patrol;
}

QString Quantities(const std::vector<RewardEnumAmount>& rewards) {
    QStringList texts;
    for (const auto& [id, amount] : rewards) texts << QString("%1 %2").arg(EnumName(id)).arg(amount);
    return texts.join(", ");
}

double Coins() {
    return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
}

// Claims as the patrol screen does, and closes the rewards popup.
void Claim(GameHarness& game, Task<> claim) {
    game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the rewards popup");
    game.Tap("collectRewards");
    game.Await(claim);
}

using PatrolRestart = RestartTest;

TEST_F(PatrolRestart, FiveHoursAwayPayWhatTheRulesGiveForThreeHundredMinutesAndAClaimPaysOnce) {
    Launch([](GameHarness& game) {
        const auto patrol = BootPatrol(game, false);
        EXPECT_FALSE(game.Await(patrol->IsPatrolUnlocked()));
        SetHighscore(game, {3, 3, 1});
        for (int encounter = 0; encounter < 3; ++encounter) game.Await(patrol->TryToStartEarnings());
        EXPECT_EQ(SentEvents("offlinegain_unlocked").size(), 1);
        EXPECT_EQ(game.Await(patrol->GetCurrentPatrolTime()), 3600);
        EXPECT_EQ(Quantities(patrol->GetAllCurrentRewardsQuantities()), "SC 12");

        const double before = Coins();
        const auto claim = patrol->ClaimStandardRewards();
        const auto doubleTap = patrol->ClaimStandardRewards();
        Claim(game, claim);
        game.Await(doubleTap);
        EXPECT_EQ(Coins(), before + 12);
        EXPECT_EQ(SentEvents("offlinegain_collected"), QStringList{"current_gain_time=60, type=standard"});
        EXPECT_FALSE(patrol->IsPossibleToClaim());
        // What the next launch's absence counts from is at most half a minute before the claim.
        EXPECT_LT(PackageEpoch::Now() - QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC).toSecsSinceEpoch(), 30);
    });
    options.now = options.now.addSecs(5 * 3600 + 30);
    Launch([](GameHarness& game) {
        const auto patrol = BootPatrol(game);
        game.Await(patrol->UpdateRewardPointsFromVault());
        EXPECT_FALSE(game.Await(patrol->IsPatrolOnMaximumTime()));
        EXPECT_EQ(Quantities(patrol->GetAllCurrentRewardsQuantities()),
                  Quantities(patrol->GetAllRewardsQuantitiesByMinutes(300)));
        EXPECT_EQ(Quantities(patrol->GetAllCurrentRewardsQuantities()), "SC 60, CommonKey 1");

        // Quit while the rewards popup is up: the coins are in the wallet and the points are gone.
        patrol->ClaimStandardRewards();
        game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the rewards popup");
    });
    Launch([](GameHarness& game) {
        const auto patrol = BootPatrol(game);
        game.Await(patrol->UpdateRewardPointsFromVault());
        EXPECT_FALSE(patrol->IsPossibleToClaim());
        EXPECT_LT(game.Await(patrol->GetCurrentPatrolTime()), 60);
        EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::CommonChestKey), 1);
    });
}

using Patrol = GameTest;

// Points are counted in single precision, as a tenth of a minute's coin points.
constexpr double kTenthOfAMinute = 0.005;

double CoinPoints() {
    return Get<IPatrolEarningsService>()->GetAllCurrentRewardsPoints()[SC][0];
}

TEST_F(Patrol, RealTimeTheTestersOffsetAndAMovedClockEarnUpToTheMaximumAndNeverBelowNothing) {
    const auto patrol = BootPatrol(*this);
    Claim(*this, patrol->ClaimStandardRewards());
    ASSERT_EQ(CoinPoints(), 0);

    // Ten minutes at double speed are ten minutes of patrol.
    Time::SetScale(2);
    Advance(610);
    EXPECT_NEAR(CoinPoints(), 0.5, kTenthOfAMinute);
    Time::SetScale(1);
    Advance(5);

    PackageEpoch::SetDebug(true);
    PackageEpoch::SetDebugOffset(5 * PackageEpoch::Hour);
    Advance(1);
    EXPECT_NEAR(CoinPoints(), 15.5, kTenthOfAMinute);

    const QDateTime start = Time::UtcNow();
    Time::SetWallClock(start.addDays(3));
    Advance(1);
    EXPECT_TRUE(Await(patrol->IsPatrolOnMaximumTime()));
    // 720 minutes, or one less where the whole-minute counts cut off a minute; never more.
    EXPECT_LE(CoinPoints(), 36 + kTenthOfAMinute);
    EXPECT_GE(CoinPoints(), 35.95 - kTenthOfAMinute);
    const double full = CoinPoints();
    Time::SetWallClock(start.addDays(4));
    Advance(1);
    Await(patrol->UpdateRewardPointsFromVault());
    EXPECT_EQ(CoinPoints(), full);
    EXPECT_EQ(Await(patrol->GetCurrentPatrolTime()), 720 * 60);

    // Set back behind the last claim: the patrol starts again and keeps only the fractions.
    Time::SetWallClock(start.addDays(-2));
    Advance(1);
    EXPECT_LT(Await(patrol->GetCurrentPatrolTime()), 0);
    Await(patrol->TryToTreatTimeTravellingNegativeTime());
    EXPECT_LT(CoinPoints(), 1);
    EXPECT_GE(CoinPoints(), 0);
    EXPECT_FALSE(patrol->IsPossibleToClaim());
    Advance(1);
    EXPECT_GE(Await(patrol->GetCurrentPatrolTime()), 0);
    EXPECT_LT(Await(patrol->GetCurrentPatrolTime()), 5);
}

}  // namespace
}  // namespace vellmoor
