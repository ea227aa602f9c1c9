/*
 * Translates between bundles, their store product ids and their remote config names. One switch
 * holds the names, and the way back from a product id builds the id of each bundle in All and
 * compares. A new bundle therefore needs an entry in both the switch and All, or FromProductName
 * will not find it.
 */
#include "offers/bundles/offer_bundle.h"

#include "platform/system/application.h"
#include "platform/system/error.h"

namespace vellmoor {

namespace {

struct Names {
    const char* product;
    const char* noDiscount;
    const char* remote;
};

Names NamesOf(OfferBundle bundle) {
    switch (bundle) {
        case OfferBundle::None:
            return {"", "", ""};
        case OfferBundle::Starter:
            return {"starterbundle", "chaosbundle", "starter"};
        case OfferBundle::Struggle2:
            return {"castlebundle", "chaosbundle2", "struggle2"};
        case OfferBundle::Struggle3:
            return {"desertbundle", "chaosbundle3", "struggle3"};
        case OfferBundle::Struggle4:
            return {"villagebundle", "chaosbundle4", "struggle4"};
        case OfferBundle::Struggle5:
            return {"islandbundle", "chaosbundle5", "struggle5"};
    }
    // Reached by a number cast to the enum that matches no case. The switch has no default, so
    // compilers can warn about an enumerator left out.
    throw Error(QString("No offer bundle has the value %1").arg(static_cast<int>(bundle)));
}

QString Product(const char* name) {
    // Short names get the application's identifier in front: with "a.b", castlebundle becomes
    // "a.b.iap.castlebundle". An empty name gives an empty id, not a bare prefix.
    return *name ? Application::Identifier() + ".iap." + name : QString();
}

}  // namespace

const std::vector<OfferBundle>& OfferBundleNames::All() {
    static const std::vector<OfferBundle> all{OfferBundle::Starter, OfferBundle::Struggle2, OfferBundle::Struggle3,
                                              OfferBundle::Struggle4, OfferBundle::Struggle5};
    return all;
}

QString OfferBundleNames::GetProductName(OfferBundle bundle) {
    return Product(NamesOf(bundle).product);
}

QString OfferBundleNames::GetNoDiscountProductName(OfferBundle bundle) {
    return Product(NamesOf(bundle).noDiscount);
}

QString OfferBundleNames::GetRemoteConfigName(OfferBundle bundle) {
    return NamesOf(bundle).remote;
}

bool OfferBundleNames::IsBundle(const QString& productId) {
    return FromProductName(productId) != OfferBundle::None;
}

OfferBundle OfferBundleNames::FromProductName(const QString& productId) {
    for (const OfferBundle bundle : All()) {
        // Only the regular product id matches. The id of a full-price twin, such as the one ending
        // in chaosbundle2, gives None, so IsBundle is false for it.
        if (!productId.isEmpty() && GetProductName(bundle) == productId) return bundle;
    }
    return OfferBundle::None;
}

int OfferBundleNames::GetTargetWorldForStruggleBundle(OfferBundle bundle) {
    switch (bundle) {
        case OfferBundle::Struggle2:
        case OfferBundle::Struggle3:
        case OfferBundle::Struggle4:
        case OfferBundle::Struggle5:
            // The world is read from the enumerator's own number, so a value of 102 gives world 2.
            // Renumbering these enumerators changes the worlds.
            return static_cast<int>(bundle) - 100;
        default:
            throw Error("No struggle bundle: " + EnumName(bundle));
    }
}

}  // namespace vellmoor
