/*
 * Answers what a bundle offers by laying its remote entry, when there is one, over the values of
 * its asset. Active, AvailabilityEpochTime and ProductConfigEntries each ask for that entry first
 * and fall back to the asset's own fields. The library is loaded by LoadLibrary and then searched
 * by bundle through GetConfig. The popup's texts are stored as keys and localized at each call.
 */
#include "offers/bundles/offer_bundle_config.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "core/time/epoch.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(OfferBundleConfig, OfferBundleConfigsLibrary);

QString OfferBundlePopupLocalizationSet::Title() const {
    return Localize(title);
}

QString OfferBundlePopupLocalizationSet::DurationEnd() const {
    return Localize(durationEnd);
}

QString OfferBundlePopupLocalizationSet::Close() const {
    return Localize(close);
}

QString OfferBundlePopupLocalizationSet::CallToAction() const {
    return Localize(callToAction);
}

std::optional<OfferBundleRemoteData> OfferBundleConfig::TryGetRemoteData() const {
    const QString name = OfferBundleNames::GetRemoteConfigName(offerBundle);
    // The first entry with the name wins; a later duplicate is never reached.
    for (const auto& entry : RemoteConfigGetter::GetOrDefault<OfferBundlesRemoteConfig>().OfferBundleRemoteData) {
        if (entry.Id == name) return entry;
    }
    return std::nullopt;
}

bool OfferBundleConfig::Active() const {
    const auto& remote = TryGetAndCacheRemoteData();
    return remote ? remote->Active : active;
}

int OfferBundleConfig::AvailabilityEpochTime() const {
    const auto& remote = TryGetAndCacheRemoteData();
    const float hours = remote ? remote->AvailabilityInHours : availabilityInHours;
    // In single precision, as the content's figures are meant: 0.7 hours is 2520 seconds, where a double gives 2519.
    const float seconds = hours * static_cast<float>(Epoch::Hour);
    // The cast drops the fraction, so 0.0001 hours, about 0.36 seconds, becomes 0.
    return static_cast<int>(seconds);
}

std::vector<BundleRewardProductEntry> OfferBundleConfig::ProductConfigEntries() const {
    const auto& remote = TryGetAndCacheRemoteData();
    // Quantities are paired with rewards by index alone, so the counts must be equal: with two
    // rewards and remote quantities 5 and 1, the first product gets 5 and the second 1.
    if (remote && remote->RewardData.size() == productConfigs.size()) {
        std::vector<BundleRewardProductEntry> entries;
        for (std::size_t i = 0; i < productConfigs.size(); ++i) {
            entries.push_back({productConfigs[i].ProductConfig, remote->RewardData[i].Quantity});
        }
        return entries;
    }
    // With a remote entry, this point is reached only when the counts differ; having no entry at
    // all is normal and logs nothing.
    if (remote) {
        LogError(LoggerTags::Bundles, QString("RewardData of RemoteConfig for %1 has wrong item count Comparing to "
                                              "config %2. Not considering remote config values!")
                                          .arg(EnumName(offerBundle), AssetName()));
    }
    return productConfigs;
}

Task<Ref<OfferBundleConfigsLibrary>> OfferBundleConfigsLibrary::LoadLibrary() {
    co_return co_await BundleResources::LoadAssetAsync<OfferBundleConfigsLibrary>(kArchive, kAssetName);
}

Ref<const OfferBundleConfig> OfferBundleConfigsLibrary::GetConfig(vellmoor::OfferBundle bundle) const {
    for (const Entry& entry : offerBundleConfigs) {
        // The entry's own key decides, not the offerBundle inside the config it refers to.
        if (entry.OfferBundle == bundle) return entry.OfferBundleConfig;
    }
    LogError(LoggerTags::Bundles, QString("BundleRewardSetConfig not found for %1 on Library").arg(EnumName(bundle)));
    return nullptr;
}

}  // namespace vellmoor
