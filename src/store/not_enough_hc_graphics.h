#pragma once

#include "store/ui/not_enough_currency_graphics.h"

namespace vellmoor {

// Offers the smallest pack of hard currency that covers what the player lacks, for real money. While its card buys,
// touch is blocked and the loading overlay shows.
class NotEnoughHcGraphics : public NotEnoughCurrencyGraphics {
    Q_OBJECT

public:
    static constexpr double delayForOpeningAnimation = 0.8;

    // An offer location of None keeps the last one.
    static void Open(int amountLacked, std::function<void(ProductTransactionResult)> onPurchase,
                     std::function<void()> onClose, PurchaseOfferLocation offerLocation);

protected:
    void CloseablePopupAfterOpeningSetup() override;
    PurchaseOfferLocation OfferLocation() const override { return offerLocation_; }
    void AfterPurchaseAndClosure(ProductTransactionResult result) override;
    void OnDestroy() override;

private:
    static Task<> OpenAndUnblock(int amountLacked, std::function<void(ProductTransactionResult)> onPurchase,
                                 std::function<void()> onClose, PurchaseOfferLocation offerLocation);
    static void FollowTransactions();
    static void StopFollowingTransactions();

    static inline std::function<void(ProductTransactionResult)> onPurchase_;
    static inline PurchaseOfferLocation offerLocation_ = PurchaseOfferLocation::None;
    // Lives while the overlay follows the cards' transactions.
    static inline std::unique_ptr<Lifetime> overlayFollowing_;
};

}  // namespace vellmoor
