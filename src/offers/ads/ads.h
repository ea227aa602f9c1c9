#pragma once

#include "offers/ads/ad_mediators.h"

namespace vellmoor {

// Least times between interstitials, in game seconds.
struct AdAvailabilityConfig {
    static constexpr auto kRemoteKey = "AdAvailabilityConfig";
    float InterstitialCooldown = 60;
    float InterstitialCooldownAfterRewardedWatched = 180;
    RECORD(AdAvailabilityConfig, InterstitialCooldown, InterstitialCooldownAfterRewardedWatched)
};

// Starts the ad SDK with the player's consent and runs one interstitial and one rewarded unit on it. Only one may be
// live at a time. Until the SDK is ready nothing is available, and shows are answered at once.
class Ads : public Service {
public:
    Ads(Ref<IDatabase> database, bool hasUserConsent, Ref<IAudioControlSystem> audioControlSystem);

    Task<> WaitForInitialization();
    void Dispose();

    // Whether the cooldown has run out.
    bool IsInterstitialImpressionAvailable() const { return AssertInitialization() && interstitial_->IsCooldownOver(); }
    bool HasInterstitialAvailable() const { return AssertInitialization() && interstitial_->IsReady(); }
    bool HasRewardedAvailable() const { return AssertInitialization() && rewarded_->IsReady(); }
    Task<> LoadRewardedAd();
    Task<> LoadInterstitialAds();

    // Whether the SDK was asked to show one. The callback runs when it is over or has failed.
    bool ShowInterstitial(const QString& placementId, std::function<void()> callback, bool bypassImpressionCheck);
    void ShowRewarded(const QString& placementId, std::function<void(bool)> callback);

private:
    bool IsInitialized() const { return interstitial_ != nullptr; }
    bool AssertInitialization() const;
    void OnSdkInitialized(bool consentRulesApply);

    Ref<IDatabase> database_;
    bool hasUserConsent_;
    Ref<IAudioControlSystem> audio_;
    Ref<AdTypeMediator> rewarded_;
    Ref<AdTypeMediator> interstitial_;
    Lifetime listening_;
};

}  // namespace vellmoor
