#pragma once

#include <QString>
#include <functional>

#include "core/constants/product_transactions.h"
#include "core/constants/purchase_offer_location.h"
#include "core/constants/store_anchor.h"
#include "platform/async/task.h"

// The store and the popups that sell from it, as the other screens open them: the store itself from the HUD, the hub
// and a lost run; the popups that sell the currency a price lacks from the energy refill, the patrol, the gear, the
// track and the run's shops; the blessing from a won battle's reward. The store sets the openers from a static object
// of its own file, so that the screens that lead there do not name the store.
namespace vellmoor::StoreScreens {

using OnPurchase = std::function<void(ProductTransactionResult)>;

struct Openers {
    Task<> (*store)(StoreAnchor focus, PurchaseOfferLocation offerLocationOverride) = nullptr;
    // The smallest pack of hard currency that covers what is lacking, for real money.
    void (*hardCurrency)(int amountLacked, OnPurchase onPurchase, std::function<void()> onClose,
                         PurchaseOfferLocation offerLocation) = nullptr;
    // Coins for hard currency.
    Task<> (*softCurrency)(int amountLacked, OnPurchase onPurchase, std::function<void()> onClose,
                           bool keepEarlierCallback, PurchaseOfferLocation offerLocation) = nullptr;
    // The product named by its archive and asset, sold as a blessing.
    Task<> (*blessing)(const QString& archive, const QString& product, PurchaseOfferLocation location) = nullptr;
};

bool SetOpeners(Openers openers);

Task<> OpenStore(StoreAnchor focus, PurchaseOfferLocation offerLocationOverride = PurchaseOfferLocation::None);
// An offer location of None keeps the last one.
void OpenHardCurrency(int amountLacked, OnPurchase onPurchase, std::function<void()> onClose,
                      PurchaseOfferLocation offerLocation);
Task<> OpenSoftCurrency(int amountLacked, OnPurchase onPurchase, std::function<void()> onClose,
                        bool keepEarlierCallback, PurchaseOfferLocation offerLocation);
Task<> OpenBlessing(const QString& archive, const QString& product, PurchaseOfferLocation location);

}  // namespace vellmoor::StoreScreens
