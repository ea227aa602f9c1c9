#pragma once

#include "inventory/inventory_tables.h"

namespace vellmoor {

// Upgrade tokens to pay back, by hero and attribute.
using TokenRefunds = std::map<std::pair<Character, AttributeType>, int>;

// What merging everything has done, and what the items that it used up had cost.
struct BatchMergeResult {
    int SpentScToRefund = 0;
    TokenRefunds equipTokensBatch;
    int MergeCount = 0;
    std::vector<EquipmentDao> UpdatedEquips;
    std::vector<EquipmentDao> ConsumedEquips;
};

}  // namespace vellmoor
