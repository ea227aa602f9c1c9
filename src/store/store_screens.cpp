#include "core/game_services.h"
#include "store/i_store_screens.h"
#include "store/not_enough_hc_graphics.h"
#include "store/not_enough_sc_graphics.h"
#include "store/purchase_popup_blessing_graphics.h"

namespace vellmoor {

void NotEnoughHcGraphics::Open(int amountLacked, std::function<void(ProductTransactionResult)> onPurchase,
                               std::function<void()> onClose, PurchaseOfferLocation offerLocation) {
    Get<IStoreScreens>()->OpenNotEnoughHc(amountLacked, std::move(onPurchase), std::move(onClose), offerLocation);
}

void NotEnoughScGraphics::Open(int amountLacked, std::function<void(ProductTransactionResult)> onPurchase,
                               std::function<void()> onClose, bool keepEarlierCallback,
                               PurchaseOfferLocation offerLocation) {
    Get<IStoreScreens>()->OpenNotEnoughSc(amountLacked, std::move(onPurchase), std::move(onClose), keepEarlierCallback,
                                          offerLocation);
}

Task<> PurchasePopupBlessingGraphics::Open(Ref<ProductConfig> product, PurchaseOfferLocation location) {
    return Get<IStoreScreens>()->OpenBlessing(std::move(product), location);
}

}  // namespace vellmoor
