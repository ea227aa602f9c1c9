#pragma once

#include "inventory/character_cache.h"
#include "inventory/inventory_sorting.h"

namespace vellmoor {

// The screen that turns three items into one of the next tier, or merges everything that can be at once.
class MergeGraphics {
public:
    // Without a list the items are read afresh; without a hero cache the selected hero is read. Completes when the
    // screen has been pushed.
    static Task<> Open(std::optional<InventorySorting::List> inventoryEquipmentCaches = std::nullopt,
                       Ref<CharacterCache> characterCache = nullptr);
};

// Runs one merge of the picks and shows what the main item became.
class MergeResultPopupGraphics {
public:
    // The main item, the very object the merge screen holds, and the other picks. Completes when the popup has
    // been pushed.
    static Task<> Open(Ref<Equipment> mergingEquipment, EquipmentList consumedEquipments);
};

// Plays while everything that can be merged is merged.
class MergeResultAllPopupGraphics {
public:
    // Completes when the popup has closed.
    static Task<> OpenAndWaitClosure();
};

}  // namespace vellmoor
