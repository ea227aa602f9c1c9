/*
 * Passes the opening of the blessing popup, with its product and offer location, to the
 * IStoreScreens service.
 */
#include "core/game_services.h"
#include "store/i_store_screens.h"
#include "store/purchase_popup_blessing_graphics.h"

namespace vellmoor {

Task<> PurchasePopupBlessingGraphics::Open(Ref<ProductConfig> product, PurchaseOfferLocation location) {
    return Get<IStoreScreens>()->OpenBlessing(std::move(product), location);
}

}  // namespace vellmoor
