/*
 * Works out what equipment levels cost, which tiers merge only with identical items, and how much
 * a recycled item returns. Prices are built from level ranges: GetPriceAtLevel adds up range
 * values for one step, and GetSpentCurrencyAtLevel adds up those steps. The recycling methods
 * round the rate to thousandths in the same way, so the rate shown and the amount paid agree.
 */
#include "inventory/equipment_remote_config.h"

#include <cmath>

namespace vellmoor {
namespace {

const IncrementPerLevelRange& RangeFor(const std::vector<IncrementPerLevelRange>& ranges, int level) {
    // Searches from the back, so the ranges must be in ascending order of StartingLevel. With
    // starts 2 and 11, level 9 leads to 10 and takes the first range; level 10 leads to 11 and
    // takes the second. Below every start the first range applies, so the list must not be empty.
    const auto reached = std::find_if(ranges.rbegin(), ranges.rend(),
                                      [&](const auto& range) { return level + 1 >= range.StartingLevel; });
    return reached == ranges.rend() ? ranges.front() : *reached;
}

}  // namespace

int EquipmentProgressionRemoteConfig::GetPriceAtLevel(const EquipmentEntry& entry, UpgradeCostCurrency currency,
                                                      int level) const {
    // This comes before the search, so a Tokenless item needs no token prices configured. Its
    // price in soft currency is worked out as usual.
    if (level <= 0 || (currency == UpgradeCostCurrency::EquipToken && entry.Has(EquipmentFlags::Tokenless))) return 0;

    const auto progression = std::ranges::find(CostProgression, currency, &CurrencyUpgradeCostProgression::Currency);
    if (progression == CostProgression.end() || progression->IncrementPerLevelRule.empty()) {
        throw Error("There are no upgrade prices in " + EnumName(currency));
    }
    int price = 0;
    // Walks down from the level, adding values until a Constant range ends the sum. With a
    // Constant 100 from level 2 and an increment of 50 from level 4, level 4 costs 50 + 50 + 100 =
    // 200.
    for (; level > 0; --level) {
        const IncrementPerLevelRange& range = RangeFor(progression->IncrementPerLevelRule, level);
        price += range.Value;
        if (range.UpgradeCostProgressionType == UpgradeCostProgressionType::Constant) break;
    }
    return price;
}

int EquipmentProgressionRemoteConfig::GetSpentCurrencyAtLevel(const EquipmentEntry& entry, UpgradeCostCurrency currency,
                                                              int level) const {
    int spent = 0;
    // Reaching level 4 takes the steps from 1, 2 and 3; level 1 has cost nothing.
    for (int paid = 1; paid < level; ++paid) spent += GetPriceAtLevel(entry, currency, paid);
    return spent;
}

std::vector<EquipmentTier> MergeRemoteConfig::GetTiersWithOnlySameEquipmentMerge() const {
    std::vector<EquipmentTier> tiers;
    for (const MergeRemoteConfigRuleEntry& rule : Rules) {
        // A tier named by several such rules is listed once, at its first place.
        if (rule.NumberOfSameQuality == 0 && std::ranges::count(tiers, rule.Tier) == 0) tiers.push_back(rule.Tier);
    }
    return tiers;
}

double RecycleEquipmentRemoteConfig::GetRecyclePercentage() const {
    // A fraction, not a number out of a hundred: 0.1234 becomes 0.123.
    return std::nearbyint(SCReturnedPercentage * 1000) / 1000;
}

// Counted in whole thousandths: the rate as a double times the amount can land just above a whole number (0.07 of
// 100 is 7.000000000000001), and rounding that up would return one coin too many.
int RecycleEquipmentRemoteConfig::GetCurrencyReturned(int initialCurrency) const {
    const auto thousandths = static_cast<qint64>(std::nearbyint(SCReturnedPercentage * 1000));
    // Multiplied in 64 bits, since 500 thousandths of 5,000,000 is already 2,500,000,000, too much
    // for an int.
    const qint64 share = thousandths * initialCurrency;
    // Any remainder rounds up: at 70 thousandths, 100 gives 7000 and returns 7, while 101 gives
    // 7070 and returns 8.
    return static_cast<int>(share / 1000 + (share % 1000 > 0 ? 1 : 0));
}

}  // namespace vellmoor
