#pragma once

#include "inventory/equipment.h"

namespace vellmoor {

NAMED_ENUM(UpgradeCostProgressionType, Constant, IncrementFromPreviousValue);

struct IncrementPerLevelRange {
    // The first level reached by an upgrade that this range prices.
    int StartingLevel = 0;
    int Value = 0;
    vellmoor::UpgradeCostProgressionType UpgradeCostProgressionType{};
    RECORD(IncrementPerLevelRange, StartingLevel, Value, UpgradeCostProgressionType)
};

struct CurrencyUpgradeCostProgression {
    UpgradeCostCurrency Currency{};
    int InitialPrice = 0;
    std::vector<IncrementPerLevelRange> IncrementPerLevelRule;
    RECORD(CurrencyUpgradeCostProgression, Currency, InitialPrice, IncrementPerLevelRule)
};

// What an item's levels cost.
struct EquipmentProgressionRemoteConfig {
    static constexpr auto kRemoteKey = "EquipmentProgression";

    // The price of going from `level` to the next.
    int GetPriceAtLevel(const EquipmentEntry& entry, UpgradeCostCurrency currency, int level) const;
    // The price of going from level 1 to `level`.
    int GetSpentCurrencyAtLevel(const EquipmentEntry& entry, UpgradeCostCurrency currency, int level) const;

    std::vector<CurrencyUpgradeCostProgression> CostProgression;
    RECORD(EquipmentProgressionRemoteConfig, CostProgression)
};

struct MergeRemoteConfigRuleEntry {
    EquipmentTier Tier{};
    // Identical items, the one that rises included.
    int NumberOfSameEquipment = 0;
    // Further items of the same tier, attribute and kind.
    int NumberOfSameQuality = 0;
    RECORD(MergeRemoteConfigRuleEntry, Tier, NumberOfSameEquipment, NumberOfSameQuality)
};

struct MergeRemoteConfig {
    static constexpr auto kRemoteKey = "MergeRule";

    // In the order of the rules.
    std::vector<EquipmentTier> GetTiersWithOnlySameEquipmentMerge() const;

    std::vector<MergeRemoteConfigRuleEntry> Rules;
    RECORD(MergeRemoteConfig, Rules)
};

// How much of what an item's levels cost comes back when it is recycled, in coins and in tokens alike.
struct RecycleEquipmentRemoteConfig {
    static constexpr auto kRemoteKey = "RecycleEquipment";

    double GetRecyclePercentage() const;
    int GetCurrencyReturned(int initialCurrency) const;

    bool IsRecycleAvailable = false;
    double SCReturnedPercentage = 0;
    RECORD(RecycleEquipmentRemoteConfig, IsRecycleAvailable, SCReturnedPercentage)
};

}  // namespace vellmoor
