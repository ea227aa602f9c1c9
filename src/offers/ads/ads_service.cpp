/*
 * Decides whether an ad may be shown and turns the callbacks of Ads into tasks. An interstitial
 * passes the blocks, the session count, the cooldown and readiness, is announced by a popup, and
 * then ends through one task source that releases the caller's callback. Rewarded videos skip the
 * blocks and the popup. RestartAdNetworks replaces both registered services, and has to dispose of
 * the old Ads before it builds the next.
 */
#include "offers/ads/ads_service.h"

#include <QScopeGuard>

#include "content/remote_config/remote_config_getter.h"
#include "core/async/coroutine_manager.h"
#include "core/async/task_tools.h"
#include "core/constants/ads_constants.h"
#include "core/constants/game_constants.h"
#include "core/logging/i_logger.h"
#include "economy/i_credits.h"
#include "engagement/i_privacy_policy_gdpr.h"
#include "offers/ad_networks.h"
#include "offers/ads/ads.h"
#include "offers/ads/audio_controller_for_ads.h"
#include "offers/ads/pre_ads_popup_graphics.h"
#include "storage/database_provider.h"
#include "storage/system_dao.h"

namespace vellmoor {
namespace {

constexpr double kEyePopupSeconds = 2.5;

// A refused show has run the caller's callback by now, which may have opened something over the popup.
Task<> ClosePreAdsPopup() {
    const auto flow = Get<IScreenFlowController>();
    if (flow->IsInTransition()) return {};
    // On top, the popup is popped; beneath something else, it is removed by name so that what lies
    // over it stays.
    if (flow->GetTopPopupName() == Screens::PreAdsPopup) return flow->PopTopPopup();
    return flow->RemovePopup(Screens::PreAdsPopup);
}

Task<> ExecuteAdsCallback(Task<> ended, std::function<void()> callback) {
    // The caller's callback hangs on this task alone, so each way of ending an interstitial only
    // has to complete the source.
    co_await UntilEnded(ended);
    if (callback) callback();
}

Routine TriggerCallbackTimeout(TaskSource<> ended, int seconds) {
    co_await Seconds(seconds);
    ended.SetResult();
}

}  // namespace

Task<Ref<Ads>> AdsService::InitializeHVAds() {
    const auto provider = DatabaseProvider::Create("HVAds", GameConstants::Persistence::LocalDatabasePath(),
                                                   DataMigrationOptions::OnlyRegisterVersion);
    // Only Agreed counts as consent; any other status is passed on as a refusal.
    const bool hasConsent = co_await Get<IPrivacyPolicyGDPR>()->GetConsent() == ConsentStatus::Agreed;
    co_await provider->Initialized();
    co_return std::make_shared<Ads>(provider->GetDatabase(), hasConsent, std::make_shared<AudioControllerForAds>());
}

Task<> RestartAdNetworks() {
    // Two at once would leave two wrappers on one SDK.
    static bool isRestarting = false;
    co_await Until([] { return !isRestarting; });
    // Set with no await after the wait above, so that another waiting restart finds it taken.
    isRestarting = true;
    // Clears the flag on an exception too, for instance when Ads throws over a missing unit id;
    // otherwise later restarts would wait forever.
    const auto done = qScopeGuard([] { isRestarting = false; });

    // Must come first: the constructor of Ads throws while an earlier initialized one is still
    // recorded.
    Get<IAdsService>()->Reset();
    const Ref<Ads> ads = co_await AdsService::InitializeHVAds();
    GameServices::RegisterService<Ads>(ads);
    GameServices::RegisterService<IAdsService>(std::make_shared<AdsService>(ads));
}

AdsService::AdsService(Ref<Ads> hvAds) : hvAds_(std::move(hvAds)) {
    if (CreditAuthentication::HasAnyTrinket()) interstitialBlocks_ << AdsConstants::NoAdsBlock;
}

void AdsService::InitializeAdsConfig() {
    // The session gate and the time-out read this copy, so newer remote values count only after
    // another call.
    adsRemoteConfig_ = RemoteConfigGetter::GetOrDefault<AdsRemoteConfig>();
}

void AdsService::Reset() {
    // Callers still waiting for an ad are answered by this, a rewarded one with false.
    hvAds_->Dispose();
}

void AdsService::LoadRewardedVideo() {
    hvAds_->LoadRewardedAd();
}

Task<bool> AdsService::HasRewardedVideo() {
    if (ForceOffline) co_return false;
    const bool isOnline = co_await TaskTools::CheckInternetConnection();
    co_return isOnline && hvAds_->HasRewardedAvailable();
}

Task<bool> AdsService::ShowRewardedVideo(QString placementId) {
    // Without a ready ad the answer is false at once, and neither the music nor the mediator is
    // touched.
    if (!hvAds_->HasRewardedAvailable()) return Task<bool>::Completed(false);
    const TaskSource<bool> granted;
    // The mediator answers each callback once, also after a failure or a Reset, so the task does
    // not stay open when no reward comes.
    hvAds_->ShowRewarded(placementId, [granted](bool isGranted) { granted.SetResult(isGranted); });
    return granted.AsTask();
}

Task<bool> AdsService::ShouldShowInterstitial() {
    const SystemDao system = co_await SystemDao::GetSystemData();
    // With NumberOfSessionsWithoutAds at 3, a count of 2 shows nothing and a count of 3 passes on
    // to the cooldown and readiness.
    co_return system.Sessions >= adsRemoteConfig_.NumberOfSessionsWithoutAds &&
        hvAds_->IsInterstitialImpressionAvailable() && hvAds_->HasInterstitialAvailable();
}

Task<> AdsService::ShowInterstitialVideo(QString placementId, std::function<void()> callbackAction) {
    // Whichever of the gates, the ad and the time-out comes first ends this call, and no other.
    const TaskSource<> ended;
    ExecuteAdsCallback(ended.AsTask(), std::move(callbackAction));
    // While another interstitial is under way, this call shows nothing and lets its own callback
    // run straight away.
    if (!interstitialUnderWay_.IsCompleted()) co_return ended.SetResult();
    interstitialUnderWay_ = ended.AsTask();
    // Stops the time-out of an earlier call, which may still be counting although its ad is over.
    StopCoroutine(CoroutineFlag::Ads);

    bool isShowing = false;
    try {
        if (interstitialBlocks_.isEmpty() && co_await ShouldShowInterstitial()) {
            co_await AnnounceAndShow(placementId, ended);
            // Means only that the show was attempted. If the mediator refused it, the callback has
            // already completed the source.
            isShowing = true;
        }
    } catch (...) {
        LogException(PackageLogTags::Ads);
    }
    co_await UntilEnded(ClosePreAdsPopup());
    // Comes after the popup is closed, so that the callback of a call without an ad does not run
    // beneath it.
    if (!isShowing) ended.SetResult();
    if (ended.IsCompleted()) co_return;
    // Frees the caller if the end of the ad is never reported. The count begins only after the
    // popup has been dealt with.
    StartCoroutine(CoroutineFlag::Ads, TriggerCallbackTimeout(ended, adsRemoteConfig_.InterstitialTimeoutSeconds),
                   this);
}

Task<> AdsService::AnnounceAndShow(QString placementId, TaskSource<> ended) {
    co_await Get<IScreenFlowController>()->PushPopup(Screens::PreAdsPopup);
    co_await RealSeconds(kEyePopupSeconds);
    // The cooldown is not bypassed, so the mediator checks it and readiness again after the 2.5
    // seconds of the popup.
    hvAds_->ShowInterstitial(placementId, [ended] { ended.SetResult(); }, false);
}

void AdsService::AddInterstitialBlock(const QString& key) {
    // One key is enough to block, and a repeated key is kept once.
    if (!interstitialBlocks_.contains(key)) interstitialBlocks_ << key;
}

void AdsService::SetAdsPermanentlyBlocked() {
    Get<ICredits>()->AddCredits(Credits::NoAds, 1, "IAP");
    // Blocks from the next request on; an interstitial already past the gate is not stopped.
    AddInterstitialBlock(AdsConstants::NoAdsBlock);
}

REGISTER_QML_TYPES(PreAdsPopupGraphics);

}  // namespace vellmoor
