/*
 * Fills in the Open calls of the merge screen, the wear popup and the two blocked popups with
 * bodies that log a line and push nothing.
 */
#include "core/logging/i_logger.h"
#include "inventory/views/merge_graphics.h"
#include "inventory/views/wear_equipment_popup_graphics.h"

namespace vellmoor {

Task<> MergeGraphics::Open(std::optional<InventorySorting::List>, Ref<CharacterCache>) {
    LogInfo(LoggerTags::Equipments, "The merge screen is not in this build yet");
    return {};
}

// The item and the flag go unnamed because the body reads neither, so a null item is harmless
// here.
Task<> PopupWearEquipmentGraphics::Open(Ref<Equipment>, bool) {
    LogInfo(LoggerTags::Equipments, "The wear popup is not in this build yet");
    return {};
}

Task<> EquipBlockedByCharacterPopupGraphics::Open(Character) {
    LogInfo(LoggerTags::Equipments, "The blocked popup is not in this build yet");
    return {};
}

Task<> EquipBlockedByClassPopupGraphics::Open(Character) {
    LogInfo(LoggerTags::Equipments, "The blocked popup is not in this build yet");
    return {};
}

}  // namespace vellmoor
