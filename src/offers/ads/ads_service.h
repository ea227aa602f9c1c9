/*
 * Implements IAdsService on top of an Ads object that it is given. InitializeHVAds is static
 * because it yields that object before any service exists; the constructor then takes it.
 * Interstitial blocks are held as a plain list of keys.
 */
#pragma once

#include "offers/ads/i_ads_service.h"
#include "platform/records/record.h"

namespace vellmoor {

class Ads;

struct AdsRemoteConfig {
    static constexpr auto kRemoteKey = "Ads";
    int NumberOfSessionsWithoutAds = 0;
    int InterstitialTimeoutSeconds = 0;
    RECORD(AdsRemoteConfig, NumberOfSessionsWithoutAds, InterstitialTimeoutSeconds)
};

class AdsService : public IAdsService {
public:
    // Needs the SDK, the consent, remote configuration and the audio service.
    static Task<Ref<Ads>> InitializeHVAds();
    // Needs the wallet.
    explicit AdsService(Ref<Ads> hvAds);

    void InitializeAdsConfig() override;
    void Reset() override;

    void LoadRewardedVideo() override;
    Task<bool> HasRewardedVideo() override;
    Task<bool> ShowRewardedVideo(QString placementId) override;

    Task<bool> ShouldShowInterstitial() override;
    Task<> ShowInterstitialVideo(QString placementId, std::function<void()> callbackAction) override;

    void AddInterstitialBlock(const QString& key) override;
    // Drops every entry equal to the key, so one call ends a block listed more than once; an
    // unknown key changes nothing.
    void RemoveInterstitialBlock(const QString& key) override { interstitialBlocks_.removeAll(key); }
    const QStringList& InterstitialBlocks() const override { return interstitialBlocks_; }
    void SetAdsPermanentlyBlocked() override;

private:
    Task<> AnnounceAndShow(QString placementId, TaskSource<> ended);

    // One copy for the whole program, so its values outlast any single service object.
    static inline AdsRemoteConfig adsRemoteConfig_;
    Ref<Ads> hvAds_;
    QStringList interstitialBlocks_;
    Task<> interstitialUnderWay_;
};

}  // namespace vellmoor
