#include "inventory/inventory_graphics.h"

#include "core/game_services.h"

namespace vellmoor {

Task<> InventoryGraphics::Open() {
    return Get<IInventoryScreen>()->Open();
}

}  // namespace vellmoor
