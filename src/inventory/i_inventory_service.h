#pragma once

#include "inventory/batch_merge_result.h"
#include "inventory/equipment.h"
#include "platform/async/event.h"

namespace vellmoor {

struct EquipmentLibrary;

struct WearEquipmentChange {
    // 0 if the slot was empty.
    int RemovedEquipGuid = 0;
    // Null if the slot was emptied.
    Ref<Equipment> WearEquip;
};

struct MergeEquipmentChange {
    Ref<Equipment> MergeEquipment;
    EquipmentList ConsumedEquipment;
};

struct EquipmentUpgradeInfo {
    int AvailableLevels = 0;
    int ScPrice = 0;
    int TokenPrice = 0;
};

// The player's items and what each hero wears. Where a hero may be left out, it is the selected one.
// The screens decide and pay; this changes the items.
class IInventoryService : public Service {
public:
    using Hero = std::optional<Character>;

    Event<Ref<Equipment>> OnEarnEquipment;
    Event<WearEquipmentChange> OnWearEquipment;
    Event<Ref<Equipment>> OnUpgradeEquipment;
    Event<MergeEquipmentChange> OnMergeEquipment;
    Event<BatchMergeResult> OnBatchMergeEquipment;
    Event<Ref<Equipment>> OnRecycleEquipment;
    Event<> OnExternalItemNotificationCriteriumUpdated;

    virtual Ref<const EquipmentLibrary> GetEquipmentLibrary() const = 0;
    // A special item is always earned at tier Perfect.
    virtual void EarnEquipment(Ref<const EquipmentEntry> equipEntry, EquipmentTier tier) = 0;
    // Every item for Character::None; otherwise the hero's own, without those that belong to no hero.
    virtual Task<EquipmentList> LoadAndGetEquipments(Character character) = 0;
    // What the item lists show: every item of every hero, and after them those of the save that the catalogue no
    // longer has, which LoadAndGetEquipments leaves out. Those are not known (Equipment::IsKnown): they are there to be
    // shown, no more.
    virtual Task<EquipmentList> LoadAndGetEveryEquipment() = 0;
    virtual Task<bool> HasAnyEquipment() = 0;
    virtual void SetEquipmentAsSeen(Ref<Equipment> equipment) = 0;
    // The same for a whole list, in one write however long it is.
    virtual void SetEquipmentsAsSeen(const EquipmentList& equipments) = 0;

    virtual Task<EquippedEquipments> GetEquippedEquipments(Hero character = std::nullopt) = 0;
    virtual Task<Ref<Equipment>> GetEquippedEquipmentBySlot(AttributeType equipType, Hero character = std::nullopt) = 0;
    virtual Task<bool> IsItemEquipped(Ref<Equipment> equipment) = 0;
    virtual Task<std::optional<InventoryDao>> GetInventoryDataForCurrentCharacter() = 0;
    virtual Task<> WearEquipment(Ref<Equipment> desiredEquipment) = 0;
    // Empties the slot of the item's attribute, whatever is in it.
    virtual Task<> UnwearEquipment(Ref<Equipment> equipment) = 0;
    virtual Task<> UnwearAllSlots() = 0;

    // The best item that the hero could wear in that slot, or null.
    virtual Task<Ref<Equipment>> GetRecommendedItem(AttributeType attribute, Hero character = std::nullopt) = 0;
    virtual void SetRecommendedItem(Character character, AttributeType attribute, Ref<Equipment> recommendedItem) = 0;

    virtual EquipmentTier GetMaxTier() const = 0;
    virtual int GetCurrentMaxLevel(const Equipment& equipment) const = 0;
    // Up to the level cap and, if asked, only as many levels as the wallet covers.
    virtual EquipmentUpgradeInfo GetUpgradePrice(const Equipment& equipment, int targetLevelsAmount = 1,
                                                 bool capToAvailableCurrency = false) const = 0;
    virtual int GetSpentCurrency(const Equipment& equipment, UpgradeCostCurrency currency) const = 0;
    virtual bool CheckIfCanBeUpgraded(const Ref<Equipment>& equipment, int targetLevelsAmount) const = 0;
    virtual bool CheckIfCanBeRecycled(const Equipment& equipment) const = 0;
    virtual void UpgradeEquipment(Ref<Equipment> equipment, int targetLevelsAmount) = 0;
    virtual void RecycleEquipment(Ref<Equipment> equipment) = 0;

    // Both pay back what the used-up items had cost.
    virtual Task<> MergeEquipments(Ref<Equipment> mergingEquipment, EquipmentList consumedEquipments) = 0;
    virtual Task<BatchMergeResult> MergeAllMergeableEquipments(Character character) = 0;
};

}  // namespace vellmoor
