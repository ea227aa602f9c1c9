/*
 * Provides an Open for the merge screen that logs a line and shows nothing.
 */
#include "core/logging/i_logger.h"
#include "inventory/views/merge_graphics.h"

namespace vellmoor {

Task<> MergeGraphics::Open(std::optional<InventorySorting::List>, Ref<CharacterCache>) {
    LogInfo(LoggerTags::Equipments, "The merge screen is not in this build yet");
    return {};
}

}  // namespace vellmoor
