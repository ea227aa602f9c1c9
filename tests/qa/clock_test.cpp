#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "economy/i_energy_service.h"
#include "idle/i_patrol_earnings_service.h"
#include "idle/patrol_config.h"
#include "offers/bundles/bundle_epoch.h"
#include "offers/bundles/struggle_bundle_unlock_service.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "platform/async/time.h"
#include "platform/records/json.h"
#include "qa/panels/epoch_manipulator_graphics.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/quest_config.h"
#include "storage/i_persistent_data.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/remote_values.h"

namespace vellmoor {
namespace {

// The testers' clock moves the game clock, and what runs on the game clock follows it: forward it pays or resets what
// the time gone would, and back it pays nothing a second time.
class QaClock : public GameTest {
protected:
    // The clock widget over the screen, worked by its buttons.
    void PlaceClock() {
        clock_ = LoadQml<EpochManipulatorGraphics>(R"(EpochManipulator { objectName: "clock"; z: 1000 })");
        Step();
    }

    void Days(int days) {
        for (int day = 0; day < std::abs(days); ++day) Tap(days > 0 ? "clock/day/add" : "clock/day/subtract");
        Step();
    }
    void Hours(int hours) {
        for (int hour = 0; hour < std::abs(hours); ++hour) Tap(hours > 0 ? "clock/hour/add" : "clock/hour/subtract");
        Step();
    }

    static double Balance(Credits credit) { return Get<ICredits>()->GetCreditValue(credit); }

    Ref<EpochManipulatorGraphics> clock_;
};

TEST_F(QaClock, MovesTheGameClockAlone) {
    OpenMainMenu();
    PlaceClock();
    const qint64 game = Epoch::Now();
    const qint64 device = Time::UtcNow().toSecsSinceEpoch();
    const qint64 bundles = BundleEpoch::Now();
    Days(1);
    Hours(-2);
    EXPECT_EQ(Epoch::Now() - game, Epoch::Day - 2 * Epoch::Hour);
    EXPECT_EQ(Time::UtcNow().toSecsSinceEpoch(), device) << "The device's clock stays";
    EXPECT_EQ(BundleEpoch::Now(), bundles) << "The bundles' windows run on the device's clock";
    Tap("clock/reset");
    EXPECT_EQ(Epoch::Now(), Time::UtcNow().toSecsSinceEpoch());
}

// Up to 10 energy, 2 every 100 seconds.
TEST_F(QaClock, EnergyRefillsAheadAndNotAgainBack) {
    SetRemoteValue("Energy", R"({"MaxEnergy": 10, "RefillIntervalInSeconds": 100, "RefillAmountByInterval": 2,
                                 "RefillmentHardCurrencyCost": 30, "RefillmentHardCurrencyAmount": 4})");
    OpenMainMenu();
    PlaceClock();
    const auto energy = Get<IEnergyService>();
    Get<ICredits>()->SetCredits(Credits::Energy, 10, "test");
    Await(energy->GetCurrentEnergy());
    energy->SubtractEnergy(10, AnalyticsCurrencySink::QATools);
    EXPECT_EQ(Await(energy->GetCurrentEnergy()), 0);

    Hours(1);
    EXPECT_EQ(Await(energy->GetCurrentEnergy()), 10);
    energy->SubtractEnergy(10, AnalyticsCurrencySink::QATools);
    Hours(-1);
    EXPECT_EQ(Await(energy->GetCurrentEnergy()), 0) << "Back, the hour is not paid again";
    // A clock found behind the last refill starts the refill again from then, so no wait outlasts its own length.
    Advance(50);
    EXPECT_EQ(Await(energy->GetCurrentEnergy()), 0);
    Hours(1);
    EXPECT_EQ(Await(energy->GetCurrentEnergy()), 10);
}

// The harness starts on a Wednesday at 10:00: a day on resets the daily quests, and the day's visit counts once.
TEST_F(QaClock, DailyQuestsResetAheadAndTheVisitCountsOnceADay) {
    using enum QuestType;
    const QuestConfig bosses{"bosses", "title", "description", {"DefeatBoss", 3}, {{"DailyFame", 10}}};
    const QuestConfig visit{"visit", "title", "description", {"DailyLogin", 1}, {{"DailyFame", 10}}};
    SetRemoteValue("AllAvailableQuests", JsonText(ToJson(AllAvailableQuests{{{bosses, visit}}, {}})));
    OpenMainMenu();
    PlaceClock();
    const auto quests = Get<IQuestServiceWrapper>();
    const auto state = [&] {
        QStringList texts;
        for (const auto& quest : quests->ActiveQuests(Daily)) {
            texts << QString("%1 %2")
                         .arg(quest->Objective().TrackedValueCurrentAmount())
                         .arg(EnumName(quest->GetQuestClaimStatus()));
        }
        return texts.join(", ");
    };
    quests->RaiseEvent(QuestObjectiveEnum::DefeatBoss, 1, false);
    ASSERT_EQ(state(), "1 Waiting, 1 Completed");
    const auto claimVisit = [&] { quests->ActiveQuests(Daily)[1]->SetQuestStatus(ClaimStatus::Claimed); };
    claimVisit();

    const auto nextVisit = [&](int days) {
        Days(days);
        Advance(2);
        quests->RaiseEvent(QuestObjectiveEnum::DailyLogin, 1, false);
        return state();
    };
    EXPECT_EQ(nextVisit(1), "0 Waiting, 1 Completed") << "A new day starts the quests over";
    claimVisit();
    EXPECT_EQ(nextVisit(-1), "0 Waiting, 1 Claimed") << "Back a day, nothing starts over and the visit is not new";
    // The day found behind its start begins again from then, so it ends a day later like any other.
    EXPECT_EQ(nextVisit(1), "0 Waiting, 1 Completed") << "A day after the clock went back, the quests start over";
}

// Ten minutes of patrol are worth half a point of coins (4 each); 12 hours at most.
TEST_F(QaClock, PatrolEarnsAheadAndPaysNothingTwiceBack) {
    PatrolEarningsRemoteConfig config;
    config.TimeRule.OfflineMaxTimeInMinutes = 720;
    config.PatrolUnlockRule = PatrolUnlockRule{{2, 0}, 60};
    config.QuickEarningsRule = {20, 120};
    config.PatrolEarningsRemoteConfigs = {{RewardIdEnum::SC, {{0, 0, 0.5, 4}}}};
    config.PatrolWorldPoints = {{0, 1}};
    SetRemoteValue("PatrolEarnings", JsonText(ToJson(config)));
    OpenMainMenu();
    SetHighscore(*this, {3, 3, 1});
    const auto patrol = Get<IPatrolEarningsService>();
    Await(patrol->TryToStartEarnings());
    const auto claim = [&] {
        const Task<> claimed = patrol->ClaimStandardRewards();
        RunUntil([&] { return claimed.IsCompleted() || CanTap("collectRewards"); }, "the rewards popup");
        if (CanTap("collectRewards")) Tap("collectRewards");
        Await(claimed);
    };
    claim();
    PlaceClock();
    const double coins = Balance(Credits::SoftCurrency);

    Hours(5);
    Advance(1);
    Await(patrol->UpdateRewardPointsFromVault());
    EXPECT_NEAR(Await(patrol->GetCurrentPatrolTime()), 5 * Epoch::Hour, 5);
    ASSERT_TRUE(patrol->IsPossibleToClaim());
    claim();
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + 60) << "Five hours: thirty tens of minutes at two coins";

    Hours(-5);
    Advance(1);
    Await(patrol->TryToTreatTimeTravellingNegativeTime());
    Await(patrol->UpdateRewardPointsFromVault());
    EXPECT_FALSE(patrol->IsPossibleToClaim()) << "Back, the five hours are not there to claim again";
    claim();
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + 60);
}

// The struggle offer's cooldown runs on the game clock: defeats count again once it has passed.
TEST_F(QaClock, TheStruggleOfferCooldownEndsAheadAndRunsAgainBack) {
    SetRemoteValue("StruggleBundleUnlock", R"({"MinCooldownBetweenBundles": "1d0h0m", "MinDefeatsOnLastWorld": 2})");
    OpenMainMenu();
    SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3});
    PlaceClock();
    const auto struggle = Get<IStruggleBundleUnlockService>();
    const auto defeats = [&] {
        Await(struggle->TryIncreaseLastWorldDefeatCount(Character::Swordsman));
        return Await(StruggleBundleUnlockDao::GetData(Character::Swordsman)).LastWorldDefeatCount;
    };
    Await(struggle->SetFarthestBundleExpiration(Character::Swordsman, Epoch::Now()));
    EXPECT_EQ(defeats(), 0) << "In the cooldown";
    Days(1);
    Hours(1);
    EXPECT_EQ(defeats(), 1);
    Days(-1);
    EXPECT_EQ(defeats(), 1) << "Back in the cooldown";
}

// A full bank is on offer for a day of the game clock; a day on, it is lost without paying, and back it does not
// return.
TEST_F(QaClock, APiggyBankOfferEndsAheadAndDoesNotComeBack) {
    OpenMainMenu();
    PlaceClock();
    const auto bank = Get<IPiggyBankService>();
    for (int battle = 0; battle < 100 && !Await(bank->IsPiggyBankFull()); ++battle) {
        Await(bank->AddPiggyPointsBasedOnCurrentlyActiveBankLevel());
    }
    ASSERT_TRUE(Await(bank->IsPiggyBankFull()));
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenOfferPopupKey, true);
    const QString full = Await(bank->GetCurrentlyActivePiggyBank()).PiggyBankLevelName;
    const double crystals = Balance(Credits::HardCurrency);
    EXPECT_EQ(Await(bank->GetSecondsToExpireCurrentOffer()), Epoch::Day);

    Days(1);
    Hours(1);
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenOfferPopupKey, true);
    EXPECT_EQ(Await(bank->GetSecondsToExpireCurrentOffer()), 0);
    const QString next = Await(bank->GetCurrentlyActivePiggyBank()).PiggyBankLevelName;
    EXPECT_NE(next, full);
    EXPECT_FALSE(Await(bank->IsPiggyBankFull()));

    Days(-1);
    Hours(-1);
    EXPECT_EQ(Await(bank->GetSecondsToExpireCurrentOffer()), 0);
    EXPECT_EQ(Await(bank->GetCurrentlyActivePiggyBank()).PiggyBankLevelName, next);
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals) << "A lost bank pays nothing";
}

}  // namespace
}  // namespace vellmoor
