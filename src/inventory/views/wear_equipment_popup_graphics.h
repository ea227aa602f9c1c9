#pragma once

#include "inventory/equipment.h"
#include "platform/async/task.h"

namespace vellmoor {

// One item in detail: wear it or take it off, enhance it, recycle it.
class PopupWearEquipmentGraphics {
public:
    // Completes when the popup has been pushed; the inventory screen does not wait for it.
    static Task<> Open(Ref<Equipment> equipment, bool isEquipped);
};

// Says why the selected hero cannot wear another hero's item.
class EquipBlockedByCharacterPopupGraphics {
public:
    static Task<> Open(Character equipOwner);
};

// Says why the hero's class cannot wear the item.
class EquipBlockedByClassPopupGraphics {
public:
    static Task<> Open(Character character);
};

}  // namespace vellmoor
