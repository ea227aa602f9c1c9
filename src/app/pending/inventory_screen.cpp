#include "inventory/inventory_graphics.h"

namespace vellmoor {

Task<> InventoryGraphics::Open() {
    return {};
}

}  // namespace vellmoor
