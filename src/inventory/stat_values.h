#pragma once

#include <map>

#include "inventory/equipment_types.h"

namespace vellmoor {

// One contribution to a stat, and where it comes from.
struct IntInfoStackEntry {
    QString GetDescriptiveInfo() const;

    QString OriginInfo;
    int Value = 0;
};

// The contributions that a stat was built from, in order.
class StatisticInfoStack {
public:
    void AddInfo(IntInfoStackEntry entry) { infoEntries_.push_back(std::move(entry)); }
    void MergeStack(const StatisticInfoStack& other);
    const std::vector<IntInfoStackEntry>& GetInfoStackEntries() const { return infoEntries_; }
    int StackSize() const { return static_cast<int>(infoEntries_.size()); }
    QString ToString() const;

private:
    std::vector<IntInfoStackEntry> infoEntries_;
};

// Stat increments summed by attribute, with the explanation of each sum.
class StatValuesPerAttribute {
public:
    void Increment(AttributeType attribute, int value, std::optional<IntInfoStackEntry> info = std::nullopt);
    int GetStatValue(AttributeType attribute) const;
    StatisticInfoStack GetStatisticInfoStack(AttributeType attribute) const;
    QString ToString() const;

private:
    std::map<AttributeType, int> statValues_;
    std::map<AttributeType, StatisticInfoStack> statInfoStacks_;
};

}  // namespace vellmoor
