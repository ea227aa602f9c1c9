/*
 * Plays earning, spending and rewarding through the game's services and compares the balances, the
 * saved values and the analytics events with what is expected. Currency mostly goes in and out
 * through the tracker, which refuses bad amounts, changes the wallet and reports; a few checks
 * address the wallet directly. The restart tests launch the game several times in a row, and a
 * later launch builds on the save of the earlier ones, so the launches cannot be reordered. Events
 * are read after game time has been advanced.
 */
#include "content/archives/bundle_resources.h"
#include "content/remote_config/i_remote_config.h"
#include "core/game_services.h"
#include "economy/credits_wallet.h"
#include "economy/equip_token_draw.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "economy/loot/i_loot_acquired_service.h"
#include "economy/loot/loot_to_hud_graphics.h"
#include "economy/rewards/generic_reward.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "economy/rewards/reward_ids.h"
#include "inventory/equipment_types.h"
#include "run/i_progression_manager.h"
#include "storage/i_persistent_data.h"
#include "support/game_test.h"
#include "support/provide_assets.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using Source = AnalyticsSourceType;
using Sink = AnalyticsCurrencySink;

double Balance(Credits credit) {
    return Get<ICredits>()->GetCreditValue(credit);
}

// Some parameters of the event's latest sending, with a dash for one that it lacks.
QString Reported(const QString& event, const QStringList& keys) {
    QStringList values;
    for (const QString& key : keys) values << LastSent(event).value(key, "-").toString();
    return values.join(' ');
}

// The shipped configuration, with a wallet of its own.
void BootWithCoins(GameHarness& game) {
    // Must come before the boot, so that the game starts with this configuration. The shipped
    // content is ignored and replaced by 100 soft and 7 hard currency, which a saved balance later
    // overrides.
    ProvideShippedWith("hv-config", "CreditsConfig", [](const QByteArray&) {
        return QByteArray(R"({"type": "CreditConfig", "Credits": [
        {"Name": "SoftCurrency", "Value": 100}, {"Name": "HardCurrency", "Value": 7}]})");
    });
    game.Boot();
}

using WalletRestart = RestartTest;

TEST_F(WalletRestart, EarningAndSpendingAreReportedAndSaved) {
    Launch([](GameHarness& game) {
        BootWithCoins(game);
        const auto tracker = Get<ICurrencyTracker>();
        AddCurrencyAnalyticsData victory(Source::CombatVictoryDefault, "boss");
        // Counted from 0 here but from 1, with two digits, in the report: 4 is sent as 05.
        victory.BattleIdOverride = 4;
        tracker->AddSoftCurrency(40, victory);
        // 100 + 40 - 130 leaves 10, so the 11 asked for after this is refused without an error.
        tracker->SubtractSoftCurrency(130, Sink::EquipmentUpgrade);
        tracker->SubtractSoftCurrency(11, Sink::EquipmentUpgrade);  // More than is left: nothing happens.
        tracker->AddChestKey(ChestKeyType::Rare, 2, {Source::GenericReward, {}, "gift"});
        game.Advance(1);

        // The running total counts what was earned, 40, not the 100 from the configuration.
        EXPECT_EQ(Reported("sc_acquired", {"amount", "source", "battle_id", "cmltv_sc"}), "40 default_boss 05 40");
        EXPECT_EQ(Reported("sc_spent", {"amount", "sink", "battle_id", "cmltv_sc"}), "130 equipment_upgrade null -");
        EXPECT_EQ(Reported("hv_virtual_transaction",
                           {"transaction_credit", "credit_current", "credit_delta", "transaction_source"}),
                  "RareChestKey 0 2 gift");
        EXPECT_EQ(SentUserProperty("current_wallet_sc"), "10");
    });
    Launch([](GameHarness& game) {
        BootWithCoins(game);
        // The save wins over the 100 in the configuration. Hard currency was not touched, so its
        // configured 7 still applies.
        EXPECT_EQ(Balance(Credits::SoftCurrency), 10);
        EXPECT_EQ(Balance(Credits::HardCurrency), 7);

        const auto tracker = Get<ICurrencyTracker>();
        EXPECT_TRUE(tracker->HasUnspentChestKeys());
        tracker->AddSoftCurrency(500, Source::EquipmentRecycle);
        game.Advance(1);
        // Recycled coins carry no running total and do not count towards it: the next earning
        // reports 40 + 5 = 45, without the 500.
        EXPECT_EQ(Reported("sc_acquired", {"source", "cmltv_sc"}), "recycle -");

        tracker->AddSoftCurrency(5, Source::ChooseCardSkip);
        tracker->AddChestKey(ChestKeyType::Rare, 1, Source::QuestMilestone);
        tracker->AddDailyFame(3, Source::QuestClaim);
        game.Advance(1);
        EXPECT_EQ(Reported("sc_acquired", {"cmltv_sc"}), "45");
        EXPECT_EQ(Reported("rare_chest_key_acquired", {"cumulative_keys"}), "3");
        EXPECT_EQ(Reported("daily_fame_acquired", {"amount", "source"}), "3 -");

        // The balance was 10 + 500 + 5 = 515, so setting it to 520 is reported as a change of 5.
        Get<ICredits>()->SetCredits(Credits::SoftCurrency, 520, QString());
        game.Advance(1);
        EXPECT_EQ(Reported("hv_virtual_transaction", {"credit_delta", "transaction_source"}), "5 null");
    });
    // A wallet that leaves the starting balances to the remote configuration holds only what was saved.
    Launch([](GameHarness& game) {
        BootWithCoins(game);
        const auto remote = game.Await(CreditsWallet::Create(Get<IRemoteConfig>()));
        EXPECT_EQ(remote->GetCreditValue(Credits::SoftCurrency), 520);
        // The 7 came from the local configuration and was not changed in the earlier launches, so
        // the save holds nothing of it.
        EXPECT_EQ(remote->GetCreditValue(Credits::HardCurrency), 0);
        EXPECT_EQ(game.Await(CreditsWallet::Create())->GetCreditValue(Credits::HardCurrency), 7);
    });
}

using Currencies = GameTest;

TEST_F(Currencies, ARefusedTransactionChangesNothing) {
    Boot();
    const auto tracker = Get<ICurrencyTracker>();
    QStringList changed;
    Get<ICredits>()->CreditChangedEvent.Subscribe(tracker, [&](const QString& name) { changed << name; });

    EXPECT_THROW(tracker->AddSoftCurrency(-5, Source::Iap), Error);
    EXPECT_THROW(tracker->SubtractHardCurrency(-5, Sink::StoreItem), Error);
    EXPECT_THROW(tracker->AddCurrency(1, Credits::NoAds, Source::Iap), Error);
    EXPECT_THROW(tracker->SubtractCurrency(1, Credits::DailyFame, Sink::StoreItem), Error);
    // This source needs the name of its reward, like the gift of chest keys in the test above;
    // without it the call is refused.
    EXPECT_THROW(tracker->AddSoftCurrency(5, Source::GenericReward), Error);
    EXPECT_THROW(tracker->AddEquipToken(Character::None, AttributeType::Attack, 1, Source::Iap), Error);
    // Zero, and for tokens even a negative amount, is passed over in silence instead of being an
    // error.
    tracker->AddSoftCurrency(0, Source::Iap);
    tracker->AddEquipToken(Character::Witch, AttributeType::Health, -5, Source::Iap);
    EXPECT_THAT(changed, testing::IsEmpty());
    EXPECT_EQ(Get<IPersistentData>()->GetValue<int>("cumulative_WitchEquipTokenHP"), 0);
    // Below nothing or past the largest whole number, the wallet is left as the save holds it.
    const double coins = Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
    EXPECT_THROW(Get<ICredits>()->AddCredits(Credits::PreRegisterReward, -1, "test"), Error);
    // 3e9 is past 2147483647, the largest 32-bit whole number. A refusal leaves the balance as it
    // was and raises no change event.
    EXPECT_THROW(Get<ICredits>()->SetCredits(Credits::SoftCurrency, 3e9, "test"), Error);
    EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::PreRegisterReward), 0);
    EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency), coins);
    EXPECT_THAT(changed, testing::IsEmpty());

    Get<ICredits>()->AddCredits(Credits::NoAds, 1, "test");
    EXPECT_THAT(changed, ElementsAre("NoAds"));
    EXPECT_TRUE(CreditAuthentication::HasAllTrinkets());
}

TEST_F(Currencies, TheCatchUpDrawFavoursWhatWasReceivedLeast) {
    struct Case {
        std::vector<qint64> amounts;
        std::vector<CatchUpRule> rules;
        std::set<int> outcomes;
    };
    constexpr float kNever = -1;
    // A rule pairs a shortfall in percent with a chance. In {10, 7, 10} index 1 is 30 percent
    // short: too little for the rule of 50, enough for the rule of 20. A rule that applies but
    // fails its chance rules that index out: in {10, 0, 5} this removes index 1, and the next rule
    // picks index 2 from the rest. With nothing received yet, the draw is open to every index.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {{0, 100}}, {0, 1, 2}},
        {{0, 0, 10}, {{50, 100}}, {0}},
        {{9, 10, 10}, {{50, 100}, {20, 100}}, {0, 1, 2}},
        {{10, 7, 10}, {{50, kNever}, {20, 100}}, {1}},
        {{10, 0, 5}, {{50, kNever}, {20, 100}}, {2}},
        {{10, 7, 10}, {{50, 100}, {20, kNever}}, {0, 2}},
        {{10, 0}, {{50, kNever}, {20, kNever}}, {0}},
    };
    for (const Case& test : cases) {
        std::set<int> outcomes;
        // A hundred draws make it practically certain that every possible index turns up, so the
        // set shows both what can be drawn and what cannot.
        for (int i = 0; i < 100; ++i) outcomes.insert(DrawWithCatchUp(test.amounts, test.rules));
        EXPECT_EQ(outcomes, test.outcomes) << testing::PrintToString(test.amounts);
    }
}

TEST_F(Currencies, RandomTokensGoToUnlockedHeroesAndRefundsDoNotCountAsReceived) {
    OpenMainMenu();
    const auto reward = std::make_shared<EquipTokenReward>();
    // Half through the grant that waits to learn the heroes, half through the one that reads them before it pays.
    const auto giveMany = [&] {
        std::map<Credits, int> given;
        const auto count = [&](const RewardsAnimationCacheData& data) {
            given[data.CurrencyDatas.at(0).Credit] += data.CurrencyDatas.at(0).Quantity;
        };
        for (int i = 0; i < 20; ++i) {
            count(Await(reward->GiveAndGetAnimationCacheData(2, Source::QuestMilestone, {})));
            const auto together = Get<IGenericRewardService>()->GiveRewardsTogether(
                std::vector<GenericRewardAmount>{{reward, 2}}, Source::QuestMilestone, {});
            // This grant opens a popup that has to be collected by a tap before its task is
            // awaited.
            RunUntil([&] { return CanTap("collectRewards"); }, "the rewards popup");
            Tap("collectRewards");
            count(Await(together).at(0));
        }
        return given;
    };

    using testing::Key;
    const std::map<Credits, int> given = giveMany();
    EXPECT_THAT(given, ElementsAre(Key(Credits::SwordsmanEquipTokenAtk), Key(Credits::SwordsmanEquipTokenDef),
                                   Key(Credits::SwordsmanEquipTokenHP)));
    // The last argument marks a refund: the 9 tokens reach the balance but not the saved total of
    // received ones.
    Get<ICurrencyTracker>()->AddEquipToken(Character::Swordsman, AttributeType::Health, 9, Source::EquipmentRecycle,
                                           true);
    const int health = given.at(Credits::SwordsmanEquipTokenHP);
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenHP), health + 9);
    EXPECT_EQ(Get<IPersistentData>()->GetValue<int>("cumulative_SwordsmanEquipTokenHP"), health);

    // The reward object was made before the unlock and is used again, so it must look up the
    // heroes at each grant.
    Await(Get<IProgressionManager>()->UnlockCharacter(Character::Witch));
    EXPECT_THAT(giveMany(), testing::Contains(Key(Credits::WitchEquipTokenDef)));
}

TEST_F(Currencies, EveryNamedRewardHasAnAssetThatPaysWhatItsNameShows) {
    Boot();
    for (const auto& [id, address] : RewardIdToPathMap::RewardIdToPath()) {
        const auto reward = BundleResources::LoadAsset<GenericReward>(address.Archive, address.Name);
        ASSERT_TRUE(reward) << address.Name.toStdString();
        const auto shown = Await(reward->GetAnimationCacheData(1));
        if (shown.TokenDatas.empty()) {
            EXPECT_EQ(shown.CurrencyDatas.at(0).Credit, RewardIdEnumMaps::RewardIdToCurrency().at(id));
        } else {
            EXPECT_EQ(shown.TokenDatas[0].TokenGenericType, RewardIdEnumMaps::RewardIdToGenericToken().at(id));
        }
    }

    // An entry with amount 0 is dropped, so soft currency shows up once in the payments, from the
    // entry with 3.
    std::vector<GenericRewardRemoteConfigEntry> entries = {{GenericRewardType::SC, 0}};
    for (const GenericRewardType type : EnumValues<GenericRewardType>()) entries.push_back({type, 3});
    std::vector<Credits> paid;
    for (const auto& [reward, amount] : Await(GenericRewardAssetLoader::GetAllRewards(entries))) {
        const auto data = Await(reward->GiveAndGetAnimationCacheData(amount, Source::QuestMilestone, {}));
        paid.push_back(data.CurrencyDatas.at(0).Credit);
    }
    using enum Credits;
    // The third reward draws its token at random, so any credit from SwordsmanEquipTokenAtk
    // upwards is accepted in its place.
    EXPECT_THAT(paid, ElementsAre(SoftCurrency, HardCurrency, testing::Ge(SwordsmanEquipTokenAtk), CommonChestKey,
                                  RareChestKey, Energy));
    EXPECT_EQ(Balance(RareChestKey), 3);
    EXPECT_THROW(Await(GenericRewardAssetLoader::GetAllRewards({{GenericRewardType{6}, 1}})), Error);
}

using LootRestart = RestartTest;

TEST_F(LootRestart, OverlappingIncrementsAllCountAndComeBackInDisplayOrder) {
    using enum Credits;
    using Loot = std::vector<CreditAmount>;
    Launch([](GameHarness& game) {
        game.Boot();
        const auto loot = Get<ILootAcquiredService>();
        // The calls are not awaited, so the next begins before the last is known to be done; a
        // lost update would show as too small an amount in the next launch.
        loot->IncrementLoot(CreditAmount{WitchEquipTokenHP, 3});
        loot->IncrementLoot(CreditAmount{SoftCurrency, 50});
        loot->IncrementLoot(Loot{{CommonChestKey, 1}, {SoftCurrency, 50}, {WitchEquipTokenAtk, 1}});
        loot->IncrementLootWithRewardCacheData(
            {{.CurrencyDatas = {{SoftCurrency, 20}, {RareChestKey, 2}}, .TokenDatas = {{.Quantity = 9}}}});
    });
    Launch([](GameHarness& game) {
        game.Boot();
        // 50 + 50 + 20 = 120. The order is that of the display, not of the calls: the witch's
        // health tokens came first and are listed last.
        EXPECT_EQ(game.Await(EndRunLootProvider::GetOrderedRunLootList()), (Loot{{SoftCurrency, 120},
                                                                                 {RareChestKey, 2},
                                                                                 {CommonChestKey, 1},
                                                                                 {WitchEquipTokenAtk, 1},
                                                                                 {WitchEquipTokenHP, 3}}));
    });
    Launch([](GameHarness& game) {
        game.Boot();
        // Listing the loot in the launch before also took the soft currency out for good, so 0 is
        // left here and four of the five kinds remain.
        EXPECT_EQ(game.Await(EndRunLootProvider::GetAndRemoveAcquiredSoftCurrency()).Amount, 0);
        EXPECT_EQ(game.Await(Get<ILootAcquiredService>()->GetAll()).size(), 4);

        const auto view = game.LoadQml<LootToHudGraphics>(
            "LootToHudGraphics { rewardToObjectGraphics: fly; GenericRewardToObjectGraphics { id: fly } }");
        EXPECT_TRUE(game.Await(view->TryAnimateLootToHud()));
        EXPECT_FALSE(game.Await(view->TryAnimateLootToHud()));
    });
}

}  // namespace
}  // namespace vellmoor
