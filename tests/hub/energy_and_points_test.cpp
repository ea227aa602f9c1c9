/*
 * Checks two things that fill up as the game is played: energy, which refills by the clock, and
 * adventure points, which turn into chest keys. Each case fixes the rules through remote values or
 * a provided archive before booting, then moves the clock or wins battles and compares balances
 * with exact numbers. The restart cases launch twice over the same saved data, so the second
 * launch continues from what the first one stored.
 */
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "economy/loot/i_loot_acquired_service.h"
#include "hub/energy/energy_service.h"
#include "platform/assets/archive.h"
#include "platform/async/time.h"
#include "run/adventure_points/i_adventure_points_tracker_service.h"
#include "run/encounter_config.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"
#include "support/remote_values.h"

namespace vellmoor {
namespace {

constexpr auto kSink = AnalyticsCurrencySink::TrainingCardEvent;

double Balance(Credits credit) {
    return Get<ICredits>()->GetCreditValue(credit);
}

void Pass(qint64 seconds) {
    // Negative seconds put the clock back, which one case below relies on.
    Time::SetWallClock(Time::UtcNow().addSecs(seconds));
}

// Up to 10 energy, 2 every 100 seconds; 30 hard currency buys 4.
Ref<IEnergyService> BootEnergy(GameHarness& game) {
    // The values are set before the boot, so the service starts with these rules.
    SetRemoteValue("Energy", R"({"MaxEnergy": 10, "RefillIntervalInSeconds": 100, "RefillAmountByInterval": 2,
                                      "RefillmentHardCurrencyCost": 30, "RefillmentHardCurrencyAmount": 4})");
    game.Boot();
    return Get<IEnergyService>();
}

Ref<IEnergyService> BootFull(GameHarness& game) {
    const auto energy = BootEnergy(game);
    // This overwrites the stored balance, so a relaunch that wants to see the saved one uses
    // BootEnergy alone.
    Get<ICredits>()->SetCredits(Credits::Energy, 10, "test");
    return energy;
}

using Energy = GameTest;

TEST_F(Energy, RefillsByWholeIntervalsUpToTheCap) {
    const auto energy = BootFull(*this);
    Pass(5000);
    const qint64 idle = Await(energy->GetRefillRemainingTime());
    energy->SubtractEnergy(11, kSink);
    EXPECT_EQ(Await(energy->GetRefillRemainingTime()), idle) << "a refused spend starts no interval";
    // Leaves 1 energy and starts the first interval at this moment.
    energy->SubtractEnergy(9, kSink);

    struct Moment {
        qint64 secondsLater;
        double balance;
        qint64 remaining;
    };
    // A clock put back starts the interval again from now, rather than stretching it past its length.
    for (const Moment moment : {Moment{100, 1, 0}, {1, 3, 99}, {249, 7, 50}, {-500, 7, 100}, {1520, 10, 80}}) {
        // An interval pays only once it is more than over: at 100 seconds the balance is still 1
        // with 0 remaining, and at 101 it is 3 with 99 remaining. At 350 two more intervals make
        // 7. The last step covers 1520 seconds, or 15 intervals and 20 seconds: 7 + 30 is cut to
        // the cap of 10, and 80 seconds remain.
        Pass(moment.secondsLater);
        EXPECT_EQ(Await(energy->GetCurrentEnergy()), moment.balance) << moment.secondsLater;
        EXPECT_EQ(Await(energy->GetRefillRemainingTime()), moment.remaining) << moment.secondsLater;
    }
}

TEST_F(Energy, ListenersMayAskForTheBalanceAndMayFail) {
    const auto energy = BootFull(*this);
    const Lifetime listener;
    int syncs = 0;
    Get<ICredits>()->CreditChangedEvent.Subscribe(listener, [&] { energy->GetCurrentEnergy(); });
    energy->OnRefillSync.Subscribe(listener, [&] {
        energy->GetCurrentEnergy();
        if (++syncs == 2) throw Error("A listener failed");
    });
    Pass(5000);
    // The 5000 seconds spent at the cap earn nothing, so 5 is left. Both listeners ask for the
    // balance while it is changing, and that must neither recurse nor raise a second sync.
    energy->SubtractEnergy(5, kSink);
    EXPECT_EQ(Balance(Credits::Energy), 5);
    EXPECT_EQ(syncs, 1);

    EXPECT_THROW(Await(energy->SyncRefill()), Error);
    // The failed listener must not block later refills: one interval has passed, so 5 + 2 = 7.
    Pass(101);
    EXPECT_EQ(Await(energy->GetCurrentEnergy()), 7);
}

TEST_F(Energy, TheInstantRefillPassesTheCapAndNeedsItsPrice) {
    const auto energy = BootFull(*this);
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 59, "test");
    int bought = 0;
    // The first purchase takes 30 of the 59 and leaves 29, which is too little for the second, so
    // one callback reports success.
    for (int i = 0; i < 2; ++i) energy->BuyEnergyRefill(kSink, [&](bool success) { bought += success; });
    Pass(5000);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Balance(Credits::HardCurrency), 29);
    // 10 + 4 goes over the cap of 10, and the time that passed neither adds to it nor trims it.
    EXPECT_EQ(Await(energy->GetCurrentEnergy()), 14);
}

using EnergyRestart = RestartTest;

TEST_F(EnergyRestart, RefillsWhileTheGameIsClosed) {
    Launch([](GameHarness& game) {
        const auto energy = BootFull(game);
        EXPECT_FALSE(energy->IsEnergyWalletUnlocked());
        energy->UnlockEnergyWallet();
        energy->SubtractEnergy(7, kSink);
        Pass(80);
        // Spending from below the cap leaves the interval running.
        energy->SubtractEnergy(1, kSink);
    });
    // From the first spend, 350 seconds hold three full intervals, so the balance of 2 grows to 2
    // + 3 * 2 = 8. Had the second spend at 80 seconds restarted the interval, only two would fit
    // and the result would be 6.
    options.now = options.now.addSecs(350);
    Launch([](GameHarness& game) {
        const auto energy = BootEnergy(game);
        EXPECT_TRUE(energy->IsEnergyWalletUnlocked());
        EXPECT_EQ(game.Await(energy->GetCurrentEnergy()), 8);
    });
}

void BootCounters(GameHarness& game) {
    // Minimum and maximum are equal in each world, so the reward is not random: 50 points give 1
    // key in world 1 and 5 keys in world 2.
    Archives::Provide("adventure-points",
                      {{"Keys.json", R"({"type": "AdventurePointsConfig", "Id": "keys", "Character": "Swordsman",
        "GenericReward": {"type": "CurrencyReward", "CreditReward": "RareChestKey"}, "OnboardingAmount": [100, 20],
        "WorldPointsInfos": [
            {"WorldId": 1, "TargetPointsToEarnReward": 50, "RewardAmountMin": 1, "RewardAmountMax": 1},
            {"WorldId": 2, "TargetPointsToEarnReward": 50, "RewardAmountMin": 5, "RewardAmountMax": 5}]})"}});
    game.Boot();
}

// Gives the keys that the battle paid.
double Win(GameHarness& game, int world, Character hero, int points, int bestWorld = 1) {
    const auto service = Get<IAdventurePointsTrackerService>();
    const auto encounter = std::make_shared<EncounterConfig>();
    encounter->AdventurePointsForGenericReward = {{service->AdventurePointsConfigs().at(0), points}};
    const double before = Balance(Credits::RareChestKey);
    const Task<> update = service->UpdatePoints(world, bestWorld, hero, encounter);
    // The update may wait for the player to collect a reward or may finish without showing one, so
    // either outcome ends the wait.
    game.RunUntil([&] { return update.IsCompleted() || game.CanTap("collectRewards"); });
    if (!update.IsCompleted()) game.Tap("collectRewards");
    game.Await(update);
    return Balance(Credits::RareChestKey) - before;
}

using AdventurePointsRestart = RestartTest;

TEST_F(AdventurePointsRestart, WonBattlesPayOnboardingAndEveryTargetReached) {
    Launch([](GameHarness& game) {
        BootCounters(game);
        // The counter has its row before it gains a point; the wins below only write its points.
        const auto rows = game.Await(GameDatabase()->GetTable<AdventurePointsDao>());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Id, "keys");
        EXPECT_EQ(rows[0].Points, 0);
        // The counter belongs to the Swordsman, so the Witch's 500 points pay nothing and leave it
        // unchanged.
        EXPECT_EQ(Win(game, 1, Character::Witch, 500), 0);
        // 40 points miss the target of 50; the 100 keys are the first onboarding amount.
        EXPECT_EQ(Win(game, 1, Character::Swordsman, 40), 100);
    });
    Launch([](GameHarness& game) {
        BootCounters(game);
        // The stored 40 and the new 70 make 110: two targets at 1 key each, plus the second
        // onboarding amount of 20, with 10 points carried over.
        EXPECT_EQ(Win(game, 1, Character::Swordsman, 70), 20 + 2);
        // World 3 has no entry in the config, so its points are dropped and the 10 stay.
        EXPECT_EQ(Win(game, 3, Character::Swordsman, 500), 0);
        EXPECT_EQ(Get<IAdventurePointsTrackerService>()->GetPoints("keys"), 10);

        // 10 + 40 reaches the target exactly. The battle is in world 1, but the best world is 2,
        // so world 2's 5 keys are paid.
        EXPECT_EQ(Win(game, 1, Character::Swordsman, 40, 2), 5);
        // The loot record adds up over both launches: 100 + 20 + 2 + 5.
        EXPECT_EQ(game.Await(Get<ILootAcquiredService>()->GetLoot(Credits::RareChestKey)).Amount, 127);
    });
}

}  // namespace
}  // namespace vellmoor
