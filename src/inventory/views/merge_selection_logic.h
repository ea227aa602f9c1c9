#pragma once

#include "inventory/equipment_remote_config.h"

namespace vellmoor {

// The picks of one merge on the merge screen: the main item with the identical items, then the items of the same
// quality, as the merge rule of the main item's tier asks for them.
class MergeSelectionLogic {
public:
    static constexpr auto kCumulativeHighTierMergesKey = "Cumulative_High_Tier_Of_{0}";

    // The rules are read once, here.
    MergeSelectionLogic();
    explicit MergeSelectionLogic(MergeRemoteConfig rules) : mergeRemoteConfig_(std::move(rules)) {}

    // What happened to a pick that was taken back.
    enum class Unpicked { NotPicked, MainItem, OtherItem };

    // Adds the item where the rule of the main item's tier has room for it; false when it has none. The first
    // pick becomes the main item, and afterwards the identical pick of the highest level is.
    bool Select(const Ref<Equipment>& item);
    // Taking back the main item takes back every pick.
    Unpicked Unselect(int guid);
    void ClearSelection();

    // Null with no pick.
    Ref<Equipment> GetMainEquipment() const;
    // The main item, the identical ones, then those of the same quality.
    EquipmentList GetAllSelectedEquipment() const;
    // The other picks, in the order in which the merge consumes them.
    EquipmentList GetConsumedEquipment() const;
    bool IsSelectionEmpty() const { return selectedSameIdEquipmentsOrdered_.empty(); }
    bool IsSelected(int guid) const;
    int GetNumberOfSelectedEquipments() const;
    // The picks fill every place of the slot area, the main one included.
    bool IsComplete(int places) const { return !IsSelectionEmpty() && GetNumberOfSelectedEquipments() == places; }

    const MergeRemoteConfigRuleEntry* GetMergeRule(EquipmentTier tier) const;
    // In the order of the rules.
    std::vector<EquipmentTier> GetTiersWithOnlySameEquipmentMerge() const {
        return mergeRemoteConfig_.GetTiersWithOnlySameEquipmentMerge();
    }

    // Sent as the merge starts; a merge with items of the same quality also counts the owner's high-tier merges.
    void SendMergeAnalyticsEvent() const;

private:
    EquipmentList selectedSameIdEquipmentsOrdered_;
    EquipmentList selectedSameTierAndAttributeEquipmentsOrdered_;
    MergeRemoteConfig mergeRemoteConfig_;
};

}  // namespace vellmoor
