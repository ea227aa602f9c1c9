#include "inventory/inventory_graphics.h"

#include "core/game_services.h"

namespace vellmoor {

Task<> InventoryGraphics::Open(std::optional<InventorySorting::List>, Ref<CharacterCache>) {
    return Get<IInventoryScreen>()->Open();
}

}  // namespace vellmoor
