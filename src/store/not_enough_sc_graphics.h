#pragma once

#include "store/ui/not_enough_currency_graphics.h"

namespace vellmoor {

// Offers the smallest pack of soft currency that covers what the player lacks, for hard currency. When the player
// lacks that too, it hands over to the hard-currency shortage and comes back afterwards for the first amount.
class NotEnoughScGraphics : public NotEnoughCurrencyGraphics {
    Q_OBJECT

public:
    // Completes when pushed. With `keepEarlierCallback` the last on-purchase action stays.
    static Task<> Open(int amountLacked, std::function<void(ProductTransactionResult)> onPurchase,
                       std::function<void()> onClose, bool keepEarlierCallback, PurchaseOfferLocation offerLocation);

protected:
    PurchaseOfferLocation OfferLocation() const override { return cachedOfferLocation_; }
    void AfterPurchaseAndClosure(ProductTransactionResult result) override;

private:
    static void ReopenMaintainingCallback(ProductTransactionResult);

    static inline std::function<void(ProductTransactionResult)> onPurchase_;
    static inline int beforeClosingRemaingValue_ = 0;
    static inline std::function<void()> onReturnCallbackClose_;
    static inline PurchaseOfferLocation cachedOfferLocation_ = PurchaseOfferLocation::None;
};

}  // namespace vellmoor
