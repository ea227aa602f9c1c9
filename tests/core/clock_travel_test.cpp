#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "economy/i_energy_service.h"
#include "idle/i_timed_reward_service.h"
#include "offers/bundles/offer_bundle_config.h"
#include "offers/bundles/struggle_bundle_unlock_service.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "platform/assets/archive.h"
#include "platform/async/time.h"
#include "quests/i_quest_service_wrapper.h"
#include "storage/i_persistent_data.h"
#include "store/i_daily_store_offer_pool_service.h"
#include "support/game_test.h"
#include "support/remote_values.h"

namespace vellmoor {
namespace {

void Pass(qint64 seconds) {
    Time::SetWallClock(Time::UtcNow().addSecs(seconds));
}

double Balance(Credits credit) {
    return Get<ICredits>()->GetCreditValue(credit);
}

// A wait that the game counts from a moment it stores. `Begin` starts it, and what it pays or keeps, in one session;
// `Left` reads its time left in the next, with the clock moved; `Ended` tells, once that time has passed, that it
// ended without paying twice what the first session had.
struct Wait {
    const char* name;
    qint64 longest;
    std::function<void(GameHarness&)> Begin;
    std::function<qint64(GameHarness&)> Left;
    std::function<void(GameHarness&)> Ended;
};

void BootEnergy(GameHarness& game) {
    SetRemoteValue("Energy", R"({"MaxEnergy": 10, "RefillIntervalInSeconds": 100, "RefillAmountByInterval": 2,
                                      "RefillmentHardCurrencyCost": 30, "RefillmentHardCurrencyAmount": 4})");
    game.Boot();
}

void BootTimedRewards(GameHarness& game) {
    SetRemoteValue("TimedRewards", R"({"TimedRewardsRemoteData": [{"TimedReward": "QuickEarningHc",
        "TimedRewardCategory": "patrol", "MaxClaimsPerInterval": 2, "IntervalDuration": "1d0h0m"}]})");
    game.Boot();
}

// The fame of the set stays with its quests until its period ends, then the reset takes it.
Wait QuestsOf(const char* name, QuestType type, Credits fame, qint64 period) {
    return {name, period,
            [=](GameHarness& game) {
                game.Boot();
                game.Advance(1.1);
                Get<IQuestServiceWrapper>()->AddFame(fame, 7, "test");
            },
            [=](GameHarness& game) {
                game.Boot();
                game.Advance(1.1);
                EXPECT_EQ(Balance(fame), 7) << "reset again";
                return Get<IQuestServiceWrapper>()->RemainingTime(type);
            },
            [=](GameHarness& game) {
                game.Advance(1.1);
                EXPECT_EQ(Balance(fame), 0);
                EXPECT_GT(Get<IQuestServiceWrapper>()->RemainingTime(type), 0);
            }};
}

qint64 PiggyBankSecondsLeft(GameHarness& game) {
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenOfferPopupKey, true);
    return game.Await(Get<IPiggyBankService>()->GetSecondsToExpireCurrentOffer());
}

// The struggle bundles' cooldown after an offer that ends a full window from now.
constexpr qint64 kStruggleWindow = 48 * 3600;
constexpr qint64 kStruggleCooldown = 3 * Epoch::Day;

qint64 StruggleCooldownLeft(GameHarness& game) {
    const auto struggle = Get<IStruggleBundleUnlockService>();
    EXPECT_FALSE(game.Await(struggle->CanUnlockAnyStruggleBundle(Character::Swordsman)));
    const auto row = game.Await(StruggleBundleUnlockDao::GetData(Character::Swordsman));
    return row.FarthestExpirationEpochTime + kStruggleCooldown - Epoch::Now();
}

const Wait kWaits[] = {
    {"the energy's refill", 100,
     [](GameHarness& game) {
         BootEnergy(game);
         Get<ICredits>()->SetCredits(Credits::Energy, 10, "test");
         Get<IEnergyService>()->SubtractEnergy(5, AnalyticsCurrencySink::TrainingCardEvent);
     },
     [](GameHarness& game) {
         BootEnergy(game);
         EXPECT_EQ(game.Await(Get<IEnergyService>()->GetCurrentEnergy()), 5);
         return game.Await(Get<IEnergyService>()->GetRefillRemainingTime());
     },
     [](GameHarness& game) { EXPECT_EQ(game.Await(Get<IEnergyService>()->GetCurrentEnergy()), 7); }},
    QuestsOf("the daily quests", QuestType::Daily, Credits::DailyFame, Epoch::Day),
    QuestsOf("the weekly quests", QuestType::Weekly, Credits::WeeklyFame, Epoch::Week),
    {"a timed reward's interval", Epoch::Day,
     [](GameHarness& game) {
         BootTimedRewards(game);
         game.Await(Get<ITimedRewardService>()->SaveClaimedNow(TimedReward::QuickEarningHc));
     },
     [](GameHarness& game) {
         BootTimedRewards(game);
         const auto availability = game.Await(Get<ITimedRewardService>()->GetAvailability(TimedReward::QuickEarningHc));
         EXPECT_EQ(availability.AvailableClaims, 1);
         return availability.EpochTimeToNextClaim;
     },
     [](GameHarness& game) {
         EXPECT_EQ(game.Await(Get<ITimedRewardService>()->GetAvailability(TimedReward::QuickEarningHc)).AvailableClaims,
                   2);
     }},
    {"the daily store's rotation", Epoch::Day,
     [](GameHarness& game) {
         game.Boot();
         game.Await(Get<IDailyStoreOfferPoolService>()->DrawOffer());
         game.Await(Get<IDailyStoreOfferPoolService>()->SetProductBought(DailyStoreIndex::FixedSlot));
     },
     [](GameHarness& game) {
         game.Boot();
         const auto store = Get<IDailyStoreOfferPoolService>();
         game.Await(store->DrawOffer());
         EXPECT_TRUE(game.Await(store->GetOfferBoughtState(DailyStoreIndex::FixedSlot))) << "offered again";
         return game.Await(store->GetRemainingTimeUntilNextRefresh());
     },
     [](GameHarness& game) {
         const auto store = Get<IDailyStoreOfferPoolService>();
         game.Await(store->DrawOffer());
         EXPECT_FALSE(game.Await(store->GetOfferBoughtState(DailyStoreIndex::FixedSlot)));
     }},
    {"the full piggy bank's offer", Epoch::Day,
     [](GameHarness& game) {
         game.Boot();
         const auto bank = Get<IPiggyBankService>();
         game.Await(bank->ResetPiggyPoints(game.Await(bank->GetCurrentlyActivePiggyBank()).MaxHcValue));
         EXPECT_EQ(PiggyBankSecondsLeft(game), Epoch::Day);
     },
     [](GameHarness& game) {
         game.Boot();
         EXPECT_TRUE(game.Await(Get<IPiggyBankService>()->IsPiggyBankFull())) << "ended at once";
         return PiggyBankSecondsLeft(game);
     },
     [](GameHarness& game) {
         EXPECT_EQ(PiggyBankSecondsLeft(game), 0);
         EXPECT_FALSE(game.Await(Get<IPiggyBankService>()->IsPiggyBankFull()));
     }},
    {"the struggle bundles' cooldown", kStruggleWindow + kStruggleCooldown,
     [](GameHarness& game) {
         game.Boot();
         game.Await(Get<IStruggleBundleUnlockService>()->SetFarthestBundleExpiration(Character::Swordsman,
                                                                                     Epoch::Now() + kStruggleWindow));
     },
     [](GameHarness& game) {
         game.Boot();
         return StruggleCooldownLeft(game);
     },
     [](GameHarness& game) {
         const auto struggle = Get<IStruggleBundleUnlockService>();
         for (int defeat = 0; defeat < 3; ++defeat) {
             game.Await(struggle->TryIncreaseLastWorldDefeatCount(Character::Swordsman));
         }
         EXPECT_TRUE(game.Await(struggle->CanUnlockAnyStruggleBundle(Character::Swordsman)));
     }},
};

using ClockTravel = RestartTest;

// After a session with the clock 30 years ahead, the quests kept their period's start in 2056 and never reset again,
// and the energy showed "2912379d 13h" to its next refill; a clock put back 10 years made the same of every moment
// stored before. A moment later than now starts its wait again from now: none lasts longer than its own length, and
// none pays twice what it paid.
TEST_F(ClockTravel, AWaitCountedFromAMomentLaterThanNowLastsNoLongerThanItsLength) {
    const QDateTime start = options.now;
    struct Travel {
        const char* name;
        QDateTime first;
        QDateTime then;
    };
    const Travel travels[] = {{"a session with the clock ahead", start.addYears(30), start},
                              {"the clock put back", start, start.addYears(-10)}};
    for (int index = 0; const Wait& wait : kWaits) {
        for (const Travel& travel : travels) {
            SCOPED_TRACE(QString("%1, after %2").arg(wait.name, travel.name).toStdString());
            options.dataFolder = folder.filePath(QString::number(index++));
            options.now = travel.first;
            Launch([&](GameHarness& game) { wait.Begin(game); });
            options.now = travel.then;
            Launch([&](GameHarness& game) {
                const qint64 left = wait.Left(game);
                EXPECT_GT(left, 0);
                EXPECT_LE(left, wait.longest);
                Pass(left + 1);
                wait.Ended(game);
            });
        }
    }
}

// The struggle bundles' cooldown counts from the end of the last offer shown, an end that is cut back when it lies
// further than the longest bundle window from now. With no library at all (it failed to load) no window is known: the
// end stays as stored, and the cooldown does not end two days early.
TEST_F(ClockTravel, WithoutTheBundleLibraryTheLastOfferKeepsItsEnd) {
    Launch([](GameHarness& game) {
        game.Boot();
        game.Await(Get<IStruggleBundleUnlockService>()->SetFarthestBundleExpiration(Character::Swordsman,
                                                                                    Epoch::Now() + kStruggleWindow));
    });
    Launch([](GameHarness& game) {
        Archives::Provide(OfferBundleConfigsLibrary::kArchive, {});
        game.ExpectError("The offer bundle library cannot be loaded");
        game.Boot();
        const qint64 left = StruggleCooldownLeft(game);
        EXPECT_GT(left, kStruggleCooldown + kStruggleWindow - 60);
        EXPECT_LE(left, kStruggleCooldown + kStruggleWindow);
    });
}

}  // namespace
}  // namespace vellmoor
