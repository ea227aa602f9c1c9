/*
 * Wires a button to show one type of test ad, chosen by `adType` when the view is created. A press
 * shows an ad if one is available and otherwise asks for one to be loaded.
 */
#include "qa/commands/ad_tester.h"

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "offers/ads/ads.h"

namespace vellmoor {
namespace {

constexpr auto kPlacement = "Test";
constexpr auto kNoAd = "There's no available ad :( \nPlease, try again later";

}  // namespace

void AdTester::OnCreate() {
    ads_ = GameServices::GetService<Ads>();
    if (adType != AdType::Interstitial && adType != AdType::Rewarded) {
        // With no type set, nothing is subscribed and the button does nothing.
        return LogWarning("Missing setup for a ad tester component in this scene");
    }
    if (adType == AdType::Rewarded) {
        adButton->OnClick.Subscribe(this, &AdTester::ShowRewardedAd);
    } else {
        adButton->OnClick.Subscribe(this, &AdTester::ShowInterstitialAd);
    }
}

void AdTester::ShowInterstitialAd() {
    if (ads_->HasInterstitialAvailable()) {
        ads_->ShowInterstitial(kPlacement, {}, false);
        return;
    }
    // The ad is not shown when loading ends; the tester has to press again.
    ads_->LoadInterstitialAds();
    LogInfo(kNoAd);
}

void AdTester::ShowRewardedAd() {
    if (ads_->HasRewardedAvailable()) {
        ads_->ShowRewarded(kPlacement, [](bool watched) {
            LogInfo(watched ? "Watched ad until its end :)" : "Shown ad was interrupted :(");
        });
        return;
    }
    ads_->LoadRewardedAd();
    LogInfo(kNoAd);
}

REGISTER_QML_TYPES(AdTester);

}  // namespace vellmoor
