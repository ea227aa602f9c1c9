#pragma once

#include <set>

#include "inventory/i_inventory_service.h"

namespace vellmoor {

class InventoryService : public IInventoryService {
public:
    static Task<Ref<InventoryService>> Create();

    Ref<const EquipmentLibrary> GetEquipmentLibrary() const override { return equipLibrary_; }
    void EarnEquipment(Ref<const EquipmentEntry> equipEntry, EquipmentTier tier) override;
    Task<EquipmentList> LoadAndGetEquipments(Character character) override;
    Task<EquipmentList> LoadAndGetEveryEquipment() override;
    Task<bool> HasAnyEquipment() override { return EquipmentDao::HasEquipment(); }
    void SetEquipmentAsSeen(Ref<Equipment> equipment) override;
    void SetEquipmentsAsSeen(const EquipmentList& equipments) override;

    Task<EquippedEquipments> GetEquippedEquipments(Hero character) override;
    Task<Ref<Equipment>> GetEquippedEquipmentBySlot(AttributeType equipType, Hero character) override;
    Task<bool> IsItemEquipped(Ref<Equipment> equipment) override;
    Task<std::optional<InventoryDao>> GetInventoryDataForCurrentCharacter() override;
    Task<> WearEquipment(Ref<Equipment> desiredEquipment) override;
    Task<> UnwearEquipment(Ref<Equipment> equipment) override;
    Task<> UnwearAllSlots() override;

    Task<Ref<Equipment>> GetRecommendedItem(AttributeType attribute, Hero character) override;
    void SetRecommendedItem(Character character, AttributeType attribute, Ref<Equipment> recommendedItem) override;

    EquipmentTier GetMaxTier() const override { return EquipmentTier::Heroic; }
    int GetCurrentMaxLevel(const Equipment& equipment) const override;
    EquipmentUpgradeInfo GetUpgradePrice(const Equipment& equipment, int targetLevelsAmount,
                                         bool capToAvailableCurrency) const override;
    int GetSpentCurrency(const Equipment& equipment, UpgradeCostCurrency currency) const override;
    bool CheckIfCanBeUpgraded(const Ref<Equipment>& equipment, int targetLevelsAmount) const override;
    bool CheckIfCanBeRecycled(const Equipment& equipment) const override { return equipment.Level > 1; }
    void UpgradeEquipment(Ref<Equipment> equipment, int targetLevelsAmount) override;
    void RecycleEquipment(Ref<Equipment> equipment) override;

    Task<> MergeEquipments(Ref<Equipment> mergingEquipment, EquipmentList consumedEquipments) override;
    Task<BatchMergeResult> MergeAllMergeableEquipments(Character character) override;

private:
    // One hero's three slots as they were at some revision of the inventory.
    struct SlotCache {
        EquippedEquipments items;
        int revision = -1;
    };

    Task<> Setup();
    static Character SelectedCharacter();
    int NewGuid();
    void Store(const Equipment& item);
    void MarkCachedCopiesSeen(const std::vector<int>& guids);
    // The catalogue's entries of the rows' items, which ItemOf reads.
    Task<> LoadEntriesOf(const std::vector<EquipmentDao>& rows) const;
    // Null, and reported once, for a row whose item the catalogue no longer has, or whose tier or level no play can
    // give it. The row stays in the save. Its entry has to be loaded first.
    Ref<Equipment> ItemOf(const EquipmentDao& row);
    Task<Ref<Equipment>> CreateEquipmentFromPersistedData(int guid);
    // Gives the GUID that was in the slot.
    Task<int> ChangeSlot(AttributeType attribute, int guid);
    Task<> UpdateRecommendedItemsCacheForCharacter(Character character);
    Task<> BlockTouchUntilWornItemsAreCurrent();
    Task<> MergeAllOfTier(Character character, EquipmentTier tier, Ref<BatchMergeResult> result);

    // Both heroes can wear one ownerless item, so any change makes every cache stale.
    void InvalidateAllCaches() { ++revision_; }

    Ref<EquipmentLibrary> equipLibrary_;
    int revision_ = 0;
    std::map<Character, SlotCache> equippedItemsCache_;
    std::map<Character, SlotCache> recommendedItemsCache_;
    std::set<int> guids_;
    std::set<EquipmentEnum> reportedIds_;
    std::set<int> reportedGuids_;
};

}  // namespace vellmoor
