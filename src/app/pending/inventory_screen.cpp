/*
 * Provides an inventory screen whose Open shows nothing and returns a default-made task at once.
 */
#include "app/pending/stand_ins.h"
#include "inventory/inventory_graphics.h"

namespace vellmoor {

template <>
Ref<IInventoryScreen> StandInFor() {
    struct Idle : IInventoryScreen {
        Task<> Open() override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
