#pragma once

#include <QString>
#include <vector>

#include "platform/records/decimal.h"
#include "platform/records/record.h"

namespace vellmoor {

// The game's offer bundles. A struggle bundle belongs to the world of its value minus 100.
NAMED_ENUM(OfferBundle, None = 0, Starter = 1, Struggle2 = 102, Struggle3 = 103, Struggle4 = 104, Struggle5 = 105);

// What each bundle is called in the store and in remote configuration. A value outside the list throws.
struct OfferBundleNames {
    // Starter and the four struggle bundles, in that order.
    static const std::vector<OfferBundle>& All();

    // The store product that is sold; empty for None.
    static QString GetProductName(OfferBundle bundle);
    // The product whose price stands for the bundle's undiscounted price; only shown, never sold.
    static QString GetNoDiscountProductName(OfferBundle bundle);
    // "starter", "struggle2" ... as the remote "OfferBundles" names them.
    static QString GetRemoteConfigName(OfferBundle bundle);
    // Whether the id is exactly some bundle's product id (never its full-price twin's).
    static bool IsBundle(const QString& productId);
    // The bundle sold under the id; None for any other id.
    static OfferBundle FromProductName(const QString& productId);
    // The world of a struggle bundle, 2 to 5; throws for any other bundle.
    static int GetTargetWorldForStruggleBundle(OfferBundle bundle);
};

// A bundle's price beside its full price, as the store has them.
struct BundlePricesAndDiscount {
    QString Price = "Buy";
    QString NoDiscountPrice = "Buy";
    // The share saved against the full price, 0 to 1.
    Decimal DiscountRatio;

    static BundlePricesAndDiscount CreatePlaceholder() { return {}; }
    bool operator==(const BundlePricesAndDiscount&) const = default;
};

}  // namespace vellmoor
