/*
 * Provides store screens whose OpenBlessing returns at once and uses neither the product nor the
 * location.
 */
#include "app/pending/stand_ins.h"
#include "store/i_store_screens.h"

namespace vellmoor {

// Nothing opens.
template <>
Ref<IStoreScreens> StandInFor() {
    struct Idle : IStoreScreens {
        Task<> OpenBlessing(Ref<ProductConfig>, PurchaseOfferLocation) override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
