#include <csignal>

#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "idle/i_patrol_earnings_service.h"
#include "idle/i_timed_reward_service.h"
#include "idle/patrol_config.h"
#include "idle/patrol_reward_points_calculator.h"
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
        // The unlock and this look at the time may fall on either side of a second's turn.
        EXPECT_NEAR(game.Await(patrol->GetCurrentPatrolTime()), 3600, 1);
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

TEST_F(PatrolRestart, AFirstReturnAtTheMaximumFillsThePatrolToItsMaximum) {
    Launch([](GameHarness& game) { BootPatrol(game); });
    options.now = options.now.addDays(2);
    Launch([](GameHarness& game) {
        const auto patrol = BootPatrol(game);
        game.Await(patrol->UpdateRewardPointsFromVault());
        EXPECT_EQ(game.Await(patrol->GetCurrentPatrolTime()), 720 * 60);
        EXPECT_EQ(Quantities(patrol->GetAllCurrentRewardsQuantities()),
                  Quantities(patrol->GetAllRewardsQuantitiesByMinutes(720)));
    });
}

TEST_F(PatrolRestart, AnAbsenceIsCountedOnceHoweverSoonTheGameIsLeftAgain) {
    Launch([](GameHarness& game) { BootPatrol(game); });
    options.now = options.now.addSecs(3600);
    Launch([](GameHarness& game) {
        SetRemoteValue("PatrolEarnings", JsonText(ToJson(TestConfig())));
        game.Boot();
    });
    options.now = options.now.addSecs(10);
    Launch([](GameHarness& game) {
        const auto patrol = BootPatrol(game);
        game.Await(patrol->UpdateRewardPointsFromVault());
        // The starting hour and the hour away, less the moments of the first launch after its last note of the time.
        const double minutes = game.Await(patrol->GetCurrentPatrolTime()) / 60.0;
        const double coinPoints = patrol->GetAllCurrentRewardsPoints()[SC][0];
        EXPECT_LE(coinPoints, minutes * 0.05);
        EXPECT_GE(coinPoints, (minutes - 1.5) * 0.05);
    });
}

// The game is killed on each of the first frames after a claim, a quick earning bought with hard currency and one
// watched for: the next launch finds each paid with all that it costs, or not at all and still to be had.
TEST_F(PatrolRestart, AKillJustAfterAClaimOrAQuickEarningLeavesItPaidOrStillToBeHad) {
    struct Save {
        int coins;
        int gems;
        int adClaims;
        QString claimable;
        bool operator==(const Save&) const = default;
    };
    const auto balance = [](Credits credit) { return static_cast<int>(Get<ICredits>()->GetCreditValue(credit)); };
    const auto saved = [&](GameHarness& game, const Ref<IPatrolEarningsService>& patrol) {
        const auto timed = Get<ITimedRewardService>();
        const int adClaims = 3 - game.Await(timed->GetAvailability(TimedReward::QuickEarningAd)).AvailableClaims;
        return Save{balance(Credits::SoftCurrency), balance(Credits::HardCurrency), adClaims,
                    Quantities(patrol->GetAllCurrentRewardsQuantities())};
    };
    const auto text = [](const Save& save) {
        return QString("%1 coins, %2 gems, %3 ad claims, claimable: %4")
            .arg(save.coins)
            .arg(save.gems)
            .arg(save.adClaims)
            .arg(save.claimable)
            .toStdString();
    };
    const int price = TestConfig().QuickEarningsRule.HardCurrencyCost;
    for (const int frames : {0, 1, 2, 3, 6}) {
        SCOPED_TRACE(frames);
        options.dataFolder = folder.filePath(QString::number(frames));
        Launch([](GameHarness& game) {
            BootPatrol(game);
            Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1000, "test");
            Get<ICredits>()->SetCredits(Credits::HardCurrency, 100, "test");
        });
        const auto killedAfter = [&](const std::function<void(Ref<IPatrolEarningsService>)>& claim) {
            return ExitCodeOfLaunch([&](GameHarness& game) {
                const auto patrol = BootPatrol(game);
                claim(patrol);
                game.Step(frames);
                raise(SIGKILL);
            });
        };
        // Each launch is a process of its own: it tells which of the two it found in a file.
        const QString found = options.dataFolder + "/found.txt";
        const auto expectOneOf = [&](const Save& before, const Save& paid) {
            Launch([&](GameHarness& game) {
                const Save now = saved(game, BootPatrol(game));
                EXPECT_TRUE(now == before || now == paid) << text(now);
                QFile file(found);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(now == paid ? "paid" : "before");
            });
            QFile file(found);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            return file.readAll() == "paid" ? paid : before;
        };

        const Save start{1000, 100, 0, "SC 12"};
        EXPECT_EQ(killedAfter([](const auto& patrol) { patrol->ClaimStandardRewards(); }), 128 + SIGKILL);
        const Save afterClaim = expectOneOf(start, {1012, 100, 0, ""});

        EXPECT_EQ(killedAfter([&](const auto& patrol) {
                      patrol->ClaimQuickRewards(ProductTransactionType::Hc, [price] {
                          Get<ICurrencyTracker>()->SubtractHardCurrency(price, AnalyticsCurrencySink::QuickEarnings);
                      });
                  }),
                  128 + SIGKILL);
        Save bought = afterClaim;
        bought.coins += 24;
        bought.gems -= price;
        const Save afterPurchase = expectOneOf(afterClaim, bought);

        EXPECT_EQ(ExitCodeOfLaunch([&](GameHarness& game) {
                      const auto patrol = BootPatrol(game);
                      const auto charge =
                          game.Await(Get<ITimedRewardService>()->ReadyClaim(TimedReward::QuickEarningAd));
                      patrol->ClaimQuickRewards(ProductTransactionType::Ad, charge);
                      game.Step(frames);
                      raise(SIGKILL);
                  }),
                  128 + SIGKILL);
        Save watched = afterPurchase;
        watched.coins += 24;
        watched.adClaims += 1;
        expectOneOf(afterPurchase, watched);
    }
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

    // Ten minutes at double speed are ten minutes of patrol, however often the encounters ask to start it.
    for (int encounter = 0; encounter < 3; ++encounter) Await(patrol->TryToStartEarnings());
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
    // 720 minutes, give or take the minute that the whole-minute counts cut off and the one added for it.
    EXPECT_LE(CoinPoints(), 36.05 + kTenthOfAMinute);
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

TEST_F(Patrol, AtTheMaximumAConversionTakesOnlyWhatIsLeftOfItsAllowance) {
    const auto patrol = BootPatrol(*this);
    Claim(*this, patrol->ClaimStandardRewards());
    PackageEpoch::SetDebug(true);
    struct Case {
        int convertedMinutesAgo;
        int creditedMinutes;
    };
    // The last claim 800 minutes ago, and two minutes away: 720 minutes less those converted since the claim, and the
    // minute that the whole-minute counts cut off.
    for (const auto [convertedMinutesAgo, creditedMinutes] : {Case{100, 21}, {99, 20}, {80, 0}, {60, 0}}) {
        const qint64 now = PackageEpoch::Now();
        Await(GameDatabase()->InsertData(PatrolServiceDao{0, false, now - 800 * 60, now - convertedMinutesAgo * 60}));
        const double before = CoinPoints();
        PackageEpoch::AddDebugOffset(2 * PackageEpoch::Minute);
        Advance(1);
        EXPECT_NEAR(CoinPoints() - before, creditedMinutes * 0.05, kTenthOfAMinute) << convertedMinutesAgo;
        const qint64 sinceConversion = Await(patrol->GetElapsedTimeFromLastConversionTime());
        EXPECT_NEAR(sinceConversion, creditedMinutes ? 1 : (convertedMinutesAgo + 2) * 60, 2) << convertedMinutesAgo;
    }
}

TEST_F(Patrol, AQuickEarningPaysItsMinutesAtOnceAndLeavesThePatrolAsItWas) {
    const auto patrol = BootPatrol(*this);
    const PatrolRewardPoints points = patrol->GetAllCurrentRewardsPoints();
    const qint64 patrolTime = Await(patrol->GetCurrentPatrolTime());
    const double before = Coins();
    Claim(*this, patrol->ClaimQuickRewards(ProductTransactionType::Hc));
    EXPECT_EQ(Coins(), before + 24);
    EXPECT_EQ(SentEvents("offlinegain_collected"), QStringList{"current_gain_time=120, type=PaidHC"});
    EXPECT_EQ(patrol->GetAllCurrentRewardsPoints(), points);
    EXPECT_NEAR(Await(patrol->GetCurrentPatrolTime()), patrolTime, 5);

    // Bought during a standard claim, it is paid all the same.
    const auto standard = patrol->ClaimStandardRewards();
    const auto quick = patrol->ClaimQuickRewards(ProductTransactionType::Ad);
    for (int popup = 0; popup < 2; ++popup) {
        RunUntil([&] { return CanTap("collectRewards"); }, "a rewards popup");
        Tap("collectRewards");
        Advance(2);
    }
    Await(standard);
    Await(quick);
    EXPECT_EQ(Coins(), before + 24 + 12 + 24);
}

using PatrolPoints = GameTest;

TEST_F(PatrolPoints, TheHeroesProgressUnlocksRulesAndWholePointsPayByTheirRule) {
    Boot();
    PatrolEarningsRemoteConfig config = TestConfig();
    config.PatrolWorldPoints = {{0, 5}, {1, 10}, {2, 20}};
    config.PatrolEarningsRemoteConfigs = {{SC, {{0, 40, 0.25, 100}, {1, 0, 0.25, 100}, {2, 41, 1, 1}}},
                                          {CommonKey, {{0, 41, 1, 1}}}};
    const auto progression = Get<IProgressionManager>();
    Await(progression->UpdateRunHighscore(Character::Swordsman, {3, 3, 1}));
    Await(progression->UpdateRunHighscore(Character::Witch, {1, 1, 1}));
    EXPECT_EQ(Await(PatrolRewardPointsCalculator::GetCharactersWorldCompletedPoints(config)), 35)
        << "The witch is locked";
    Await(progression->UnlockCharacter(Character::Witch));
    EXPECT_EQ(Await(PatrolRewardPointsCalculator::GetCharactersWorldCompletedPoints(config)), 40);

    // Rules 0 and 1 count at 40 points; the rule of 41 and the keys do not.
    const auto points = Await(PatrolRewardPointsCalculator::Create(config, false, {}));
    EXPECT_EQ(points->GetRewardQuantityByMinutes(60, SC), 200);
    EXPECT_EQ(points->GetRewardMeanQuantityByMinutes(60, SC), 300);
    EXPECT_EQ(points->GetRewardQuantityByMinutes(600, CommonKey), 0);
    EXPECT_EQ(Quantities(points->GetAllRewardsQuantitiesByMinutes(60)), "SC 200");

    Await(points->AddMinutesToRewardPoints(60));
    EXPECT_EQ(Quantities(points->GetAllCurrentRewardQuantities()), "SC 200");
    Await(points->WithdrawCurrentRewardPoints());
    EXPECT_EQ(Quantities(points->GetAllCurrentRewardQuantities()), "");
    Await(points->AddMinutesToRewardPoints(20));
    EXPECT_EQ(points->GetAllCurrentRewardsPoints(), (PatrolRewardPoints{{SC, {{0, 1}, {1, 1}}}}));
    EXPECT_EQ(Quantities(points->GetAllCurrentRewardQuantities()), "SC 200");

    // The rows stay with the save, and a rule that progress unlocks later counts from its own first row.
    const auto again = Await(PatrolRewardPointsCalculator::Create(config, false, {}));
    EXPECT_EQ(again->GetAllCurrentRewardsPoints(), points->GetAllCurrentRewardsPoints());
    Await(progression->UpdateRunHighscore(Character::Witch, {2, 2, 1}));
    Await(again->UpdateRulesCache());
    Await(again->UpdateRewardsCache());
    EXPECT_EQ(again->GetAllCurrentRewardsPoints(),
              (PatrolRewardPoints{{SC, {{0, 1}, {1, 1}, {2, 0}}}, {CommonKey, {{0, 0}}}}));
}

// Two rules add up field by field, and the sum belongs to no rule.
TEST(PatrolRules, AddUpUnderNoId) {
    const EarningRule sum = EarningRule{3, 10, 0.5, 2} + EarningRule{4, 5, 1.25, 1};
    EXPECT_EQ(sum.RuleId, 0);
    EXPECT_EQ(sum.WorldPoints, 15);
    EXPECT_DOUBLE_EQ(sum.PointsByThreshold, 1.75);
    EXPECT_EQ(sum.QuantityByFullPoint, 3);
}

}  // namespace
}  // namespace vellmoor
