#pragma once

#include <optional>
#include <vector>

#include "content/remote_config/remote_overridable_config_asset.h"
#include "offers/bundles/offer_bundle.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"
#include "store/products/product_config.h"

// How each offer bundle is configured: what it gives, how long it stays once unlocked, its art and its texts. The
// library "OfferBundleConfigsLibrary" of "offer-bundles/library" holds one config a bundle:
//
//     {
//       "type": "OfferBundleConfig",
//       "offerBundle": "Starter",
//       "availabilityInHours": 48,
//       "mainChestIcon": "offer-bundles/art/starter_chest",
//       "mainChestBackground": "offer-bundles/art/starter_background",
//       "productConfigs": [{"ProductConfig": "@store/WorldChest1", "Quantity": 1}, ...],
//       "localizationSet": {"title": "offer_bundles.starter.title", ...}
//     }
namespace vellmoor {

// One quantity of the remote "OfferBundles", for the reward of the same index.
struct OfferBundleRewardData {
    // A label for people; nothing reads it.
    QString Id;
    int Quantity = 0;
    RECORD(OfferBundleRewardData, Id, Quantity)
};

// A bundle's entry in the remote "OfferBundles". The kinds of rewards always come from the asset.
struct OfferBundleRemoteData {
    // The bundle's remote name, compared exactly.
    QString Id;
    bool Active = true;
    float AvailabilityInHours = 48.0f;
    // Used only when it has as many items as the asset's rewards.
    std::vector<OfferBundleRewardData> RewardData;
    RECORD(OfferBundleRemoteData, Id, Active, AvailabilityInHours, RewardData)
};

struct OfferBundlesRemoteConfig {
    static constexpr auto kRemoteKey = "OfferBundles";

    std::vector<vellmoor::OfferBundleRemoteData> OfferBundleRemoteData;
    RECORD(OfferBundlesRemoteConfig, OfferBundleRemoteData)
};

// One reward of a bundle: the product's reward data says what is given, the quantity how many times or how much.
struct BundleRewardProductEntry {
    Ref<vellmoor::ProductConfig> ProductConfig;
    int Quantity = 0;
    RECORD(BundleRewardProductEntry, ProductConfig, Quantity)
};

// The texts of a bundle's popup, as text keys.
struct OfferBundlePopupLocalizationSet {
    QString title;
    QString durationEnd;
    QString close;
    QString callToAction;
    RECORD(OfferBundlePopupLocalizationSet, title, durationEnd, close, callToAction)

    QString Title() const;
    QString DurationEnd() const;
    QString Close() const;
    QString CallToAction() const;
};

struct OfferBundleConfig : RemoteOverridableConfigAsset<OfferBundleRemoteData> {
    vellmoor::OfferBundle offerBundle = vellmoor::OfferBundle::None;
    bool active = true;
    float availabilityInHours = 48.0f;
    PictureRef mainChestIcon;
    PictureRef mainChestBackground;
    std::vector<BundleRewardProductEntry> productConfigs;
    OfferBundlePopupLocalizationSet localizationSet;
    RECORD(OfferBundleConfig, offerBundle, active, availabilityInHours, mainChestIcon, mainChestBackground,
           productConfigs, localizationSet)

    vellmoor::OfferBundle OfferBundle() const { return offerBundle; }
    // Whether the bundle is offered at all; the remote entry's word when there is one.
    bool Active() const;
    // How long an unlocked bundle stays, in whole seconds: the hours times 3600 in single precision, truncated.
    int AvailabilityEpochTime() const;
    // The rewards with the remote quantities, when the remote entry has one for each; a new list each time.
    std::vector<BundleRewardProductEntry> ProductConfigEntries() const;
    const PictureRef& MainChestIcon() const { return mainChestIcon; }
    const PictureRef& MainChestBackground() const { return mainChestBackground; }
    const OfferBundlePopupLocalizationSet& LocalizationSet() const { return localizationSet; }

protected:
    std::optional<OfferBundleRemoteData> TryGetRemoteData() const override;
};

// Every bundle's config.
struct OfferBundleConfigsLibrary : Asset {
    static constexpr auto kArchive = "offer-bundles/library";
    static constexpr auto kAssetName = "OfferBundleConfigsLibrary";

    struct Entry {
        vellmoor::OfferBundle OfferBundle = vellmoor::OfferBundle::None;
        Ref<vellmoor::OfferBundleConfig> OfferBundleConfig;
        RECORD(Entry, OfferBundle, OfferBundleConfig)
    };

    std::vector<Entry> offerBundleConfigs;
    RECORD(OfferBundleConfigsLibrary, offerBundleConfigs)

    static Task<Ref<OfferBundleConfigsLibrary>> LoadLibrary();
    // The first entry's config for the bundle; null, with an error in the log, when there is none.
    Ref<const vellmoor::OfferBundleConfig> GetConfig(vellmoor::OfferBundle bundle) const;
};

}  // namespace vellmoor
