/*
 * Fills the optional parts of a tile from its item. Emblems, level and stars are set at once,
 * while the badges may have to wait for the inventory's answer. The badges share one refresh loop
 * in their base class, which a new item or a Refresh marks as stale, and each supplies only its
 * own ShouldShow.
 */
#include "inventory/views/item_frame_modules.h"

#include "inventory/emblems/i_equipment_emblem_service.h"
#include "inventory/i_inventory_service.h"
#include "inventory/inventory_sorting.h"
#include "platform/animation/animator.h"

namespace vellmoor {

void InventoryItemFrameEmblemsModule::Setup(const Ref<Equipment>& item) {
    const auto emblems = item ? item->GetEmblems() : std::vector<EmblemType>();
    // The icons in the tile set the limit: with three icons and two emblems the third icon is
    // hidden, and emblems beyond the last icon are not shown.
    for (std::size_t i = 0; i < emblemIcons.size(); ++i) {
        emblemIcons[i]->setVisible(i < emblems.size());
        if (i >= emblems.size()) continue;
        emblemIcons[i]->SetSource(Get<IEquipmentEmblemService>()->GetDefaultEmblemIcon(emblems[i]));
    }
}

void InventoryItemFrameLevelModule::Setup(const Ref<Equipment>& item) {
    item ? levelLabel->SetKey("item_frame.level", item->Level) : levelLabel->SetText("");
}

void InventoryItemFrameTierModule::Setup(const Ref<Equipment>& item) {
    equipTier_ = item ? static_cast<int>(item->Tier) : 0;
    ShowStars(equipTier_);
}

void InventoryItemFrameTierModule::ShowStars(int count) {
    shownStars_ = std::clamp(count, 0, static_cast<int>(starsList.size()));
    // The count drops by one per star: a count of 2 over four stars tests 2, 1, 0 and -1, so the
    // first two show.
    for (QQuickItem* star : starsList) star->setVisible(count-- > 0);
}

void InventoryItemFrameTierModule::PlayStarAnimOnCurrentlyShownTier() {
    // With no star shown the index below would be -1.
    if (shownStars_ < 1) return;
    for (Animator* animator : starsList[shownStars_ - 1]->findChildren<Animator*>()) animator->Play(NewStarAnim);
}

void InventoryItemFrameNotificationModule::Setup(const Ref<Equipment>& item) {
    item_ = item;
    Refresh();
}

void InventoryItemFrameNotificationModule::Refresh() {
    isStale_ = true;
    // At most one loop runs. A running one finds isStale_ set when its answer arrives and asks
    // again for the current item.
    if (!refresh_.IsRunning()) refresh_ = Start(RefreshUntilCurrent());
}

// A pooled tile may be given another item while the answer for the last one is still on its way.
Routine InventoryItemFrameNotificationModule::RefreshUntilCurrent() {
    while (std::exchange(isStale_, false)) {
        try {
            const bool shows = item_ && co_await ShouldShow(item_);
            // An answer that went stale during the wait is dropped, and the loop asks once more.
            if (!isStale_) setVisible(shows);
        } catch (const Error& error) {
            LogWarning(LoggerTags::Equipments, error.what());
        }
    }
}

Task<bool> InventoryItemFrameUpgradeNotificationModule::ShouldShow(Ref<Equipment> item) {
    const auto inventory = Get<IInventoryService>();
    return inventory->CheckIfCanBeUpgraded(item, 1) ? inventory->IsItemEquipped(item) : Task<bool>::Completed(false);
}

void InventoryItemFrameRecommendedNotificationModule::OnCreate() {
    Get<IInventoryService>()->OnExternalItemNotificationCriteriumUpdated.Subscribe(this, [this] { Refresh(); });
}

Task<bool> InventoryItemFrameRecommendedNotificationModule::ShouldShow(Ref<Equipment> item) {
    const auto inventory = Get<IInventoryService>();
    const Ref<Equipment> worn = co_await inventory->GetEquippedEquipmentBySlot(item->Entry->AttributeType);
    // This also spares the second request when the item or its equal is already worn.
    if (item->Equals(worn) || InventorySorting::IsEquivalent(*item, worn)) co_return false;
    co_return item->Equals(co_await inventory->GetRecommendedItem(item->Entry->AttributeType));
}

REGISTER_QML_TYPES(InventoryItemFrameBlockerModule, InventoryItemFrameRarityModule, InventoryItemFrameEmblemsModule,
                   InventoryItemFrameLevelModule, InventoryItemFrameTierModule, InventoryItemFrameNewNotificationModule,
                   InventoryItemFrameUpgradeNotificationModule, InventoryItemFrameRecommendedNotificationModule);

}  // namespace vellmoor
