/*
 * Keeps the fixed lists of gifts, once as credits and once as things on sale, with membership
 * tests over them, and turns the reason of a failed purchase into a text key. The lookup by reason
 * alone does the real mapping. The one that also takes the seller's key consults it for two
 * reasons and otherwise hands that key back.
 */
#include "offers/purchases/iap_types.h"

#include <algorithm>

namespace vellmoor {

namespace IapConstants {

const std::vector<Credits>& GiftCredits() {
    // Built at the first call and kept, so the reference stays valid. PreRegisterReward is in this
    // list but not in GiftIAPs: IsGift is true for the credit and false for the IAPType of that
    // name.
    static const std::vector<Credits> kGifts{Credits::GiftOfPerseverance, Credits::GiftOfAbundance,
                                             Credits::TrinketOfOpening, Credits::FullBlessing,
                                             Credits::PreRegisterReward};
    return kGifts;
}

const std::vector<IAPType>& GiftIAPs() {
    static const std::vector<IAPType> kGifts{IAPType::GiftOfAbundance, IAPType::GiftOfPerseverance,
                                             IAPType::FullBlessing, IAPType::TrinketOfOpening};
    return kGifts;
}

bool IsGift(Credits credit) {
    return std::ranges::find(GiftCredits(), credit) != GiftCredits().end();
}

bool IsGift(IAPType type) {
    return std::ranges::find(GiftIAPs(), type) != GiftIAPs().end();
}

}  // namespace IapConstants

QString PurchaseFailureTextKey(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::UserCancelled:
        case PurchaseFailureReason::Unknown:
            return {};
        case PurchaseFailureReason::PurchasingUnavailable:
            return "purchase.failure_unavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "purchase.failure_pending";
        case PurchaseFailureReason::ProductUnavailable:
            return "purchase.failure_product_unavailable";
        case PurchaseFailureReason::PaymentDeclined:
            return "purchase.failure_declined";
        case PurchaseFailureReason::SignatureInvalid:
            return "purchase.failure_unconfirmed";
        case PurchaseFailureReason::DuplicateTransaction:
            return "purchase.failure_generic";
    }
    // Reached by a value outside the listed cases; without a default label the compiler can warn
    // of a new reason that has no case.
    return "purchase.failure_generic";
}

// The selling place's own text says that nothing was charged: a payment still pending, or one not yet confirmed, cannot
// promise that, and is told in its own words.
QString PurchaseFailureTextKey(PurchaseFailureReason reason, const QString& otherwise) {
    const bool mayHaveCharged =
        reason == PurchaseFailureReason::ExistingPurchasePending || reason == PurchaseFailureReason::SignatureInvalid;
    // A cancel gets `otherwise` too, not the empty key, so a caller that wants silence after one
    // must check for it first.
    return mayHaveCharged ? PurchaseFailureTextKey(reason) : otherwise;
}

}  // namespace vellmoor
