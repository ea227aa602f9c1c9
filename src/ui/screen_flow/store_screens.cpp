/*
 * Forwards requests to open the store and its selling popups to function pointers that the store
 * supplies through SetOpeners. Every request goes through Registered, so none reaches a null
 * pointer.
 */
#include "ui/screen_flow/store_screens.h"

#include "platform/system/error.h"

namespace vellmoor::StoreScreens {
namespace {

// Its members start as null constants, set before any static object runs, so an early SetOpeners
// is not overwritten.
Openers openers;

const Openers& Registered() {
    // All four are required together: a set that lacks only the blessing also refuses OpenStore.
    if (!openers.store || !openers.hardCurrency || !openers.softCurrency || !openers.blessing) {
        throw Error("The store's screens have no openers: the store is not linked");
    }
    return openers;
}

}  // namespace

bool SetOpeners(Openers set) {
    // Replaces the whole set; nothing is merged with earlier openers.
    openers = set;
    return true;
}

Task<> OpenStore(StoreAnchor focus, PurchaseOfferLocation offerLocationOverride) {
    // Not a coroutine, so a missing opener throws at the call and not at the await.
    return Registered().store(focus, offerLocationOverride);
}

void OpenHardCurrency(int amountLacked, OnPurchase onPurchase, std::function<void()> onClose,
                      PurchaseOfferLocation offerLocation) {
    // Returns no task, so the caller learns the outcome only through the two callbacks.
    Registered().hardCurrency(amountLacked, std::move(onPurchase), std::move(onClose), offerLocation);
}

Task<> OpenSoftCurrency(int amountLacked, OnPurchase onPurchase, std::function<void()> onClose,
                        bool keepEarlierCallback, PurchaseOfferLocation offerLocation) {
    return Registered().softCurrency(amountLacked, std::move(onPurchase), std::move(onClose), keepEarlierCallback,
                                     offerLocation);
}

Task<> OpenBlessing(const QString& archive, const QString& product, PurchaseOfferLocation location) {
    return Registered().blessing(archive, product, location);
}

}  // namespace vellmoor::StoreScreens
