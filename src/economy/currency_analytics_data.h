#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// Where a gain came from.
NAMED_ENUM(AnalyticsSourceType, QATools, Iap, PreRegisterReward, RewardedAds, CombatVictoryDefault, EquipSetBonus,
           NoScRunPopup, StoreItem, EquipmentMergeRefund, ChooseCardSkip, BoostBattleRewardsAd,
           BoostBattleRewardsTrinket, TimedRewardStoreAd, TimedRewardStoreTrinket, EquipmentRecycle, StarterBundle,
           EnergyRefill, StruggleBundle, QuestMilestone, QuestClaim, AdventurePointsTracker, Run, Purchase, TimedReward,
           VeteransCompensation, ChaosChallenge, GenericReward, PatrolEarnings, QuickEarnings, PiggyBankS, PiggyBankM,
           PiggyBankL, ChapterChests);

// What currency was spent on.
NAMED_ENUM(AnalyticsCurrencySink, NoScRunPopup, StoreItem, EquipmentUpgrade, EventCardShop, QATools, TrainingCardEvent,
           TrainingCardRefill, TrainingCardRefresh, QuickEarnings, ProgressionTrack);

enum class ProductTransactionType : int;

// The chest source of "reward_gained"; an Error for a source that opens no chest.
QString GetChestSourceName(AnalyticsSourceType source);
// How a product was paid for. A timed reward counts as the trinket when the player owns it, else as an ad.
QString GetTransactionTypeName(ProductTransactionType transactionType);

namespace CurrencySourceNames {
// An Error for Run, Purchase, TimedReward, VeteransCompensation and GenericReward, whose gains carry their own name.
QString Get(AnalyticsSourceType analyticsSource);
}  // namespace CurrencySourceNames

namespace AnalyticsCurrencySinkNames {
QString GetSinkName(AnalyticsCurrencySink sink);
}  // namespace AnalyticsCurrencySinkNames

// What a change of a balance tells analytics about itself.
struct TransactCurrencyAnalyticsData {
    QString AppendInfo;
    // The index of the battle to report, for a gain that is paid after the run has moved on.
    std::optional<int> BattleIdOverride;

    QString TryAppendInfo(const QString& prefix) const {
        return AppendInfo.isEmpty() ? prefix : prefix + '_' + AppendInfo;
    }
};

// A bare source will do wherever one is asked for: `AddSoftCurrency(20, AnalyticsSourceType::ChooseCardSkip)`.
struct AddCurrencyAnalyticsData : TransactCurrencyAnalyticsData {
    AddCurrencyAnalyticsData(AnalyticsSourceType source, QString appendInfo = {}, QString sourceNameOverride = {})
        : TransactCurrencyAnalyticsData{std::move(appendInfo), {}},
          Source(source),
          SourceNameOverride(std::move(sourceNameOverride)) {}

    QString ToString() const {
        return TryAppendInfo(SourceNameOverride.isEmpty() ? CurrencySourceNames::Get(Source) : SourceNameOverride);
    }

    AnalyticsSourceType Source;
    QString SourceNameOverride;
};

struct SubtractCurrencyAnalyticsData : TransactCurrencyAnalyticsData {
    SubtractCurrencyAnalyticsData(AnalyticsCurrencySink sink, QString appendInfo = {})
        : TransactCurrencyAnalyticsData{std::move(appendInfo), {}}, Sink(sink) {}

    QString ToString() const { return TryAppendInfo(AnalyticsCurrencySinkNames::GetSinkName(Sink)); }

    AnalyticsCurrencySink Sink;
};

}  // namespace vellmoor
