/*
 * Brings up the ad SDK and passes requests on to one mediator for each kind of ad. The constructor
 * checks the unit ids and starts the SDK, and the mediators come into being only when the SDK
 * reports that it is ready. Until then, and again after Dispose, a show is answered at once with
 * an error in the log. The interstitial pointer doubles as the sign of being initialized.
 */
#include "offers/ads/ads.h"

#include "content/remote_config/remote_config_getter.h"
#include "core/async/task_tools.h"
#include "core/build_config.h"
#include "core/logging/i_logger.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/text/format.h"

namespace vellmoor {
namespace {

constexpr auto kNotInitialized =
    "Trying to access ads mediator service before it concludes its initialization. Please make sure to use the promise "
    "WaitForInitialization() to assure initialization.";

// Filled once the SDK is ready and emptied by Dispose. Being weak, it does not keep the object
// alive.
std::weak_ptr<Ads> initializedAds;

}  // namespace

Ads::Ads(Ref<IDatabase> database, bool hasUserConsent, Ref<IAudioControlSystem> audioControlSystem)
    : database_(std::move(database)), hasUserConsent_(hasUserConsent), audio_(std::move(audioControlSystem)) {
    // The game may have been quit during an ad.
    if (const int state = Preferences::GetInt(kPreviousBgmState, -1); audio_ && (state == 0 || state == 1)) {
        // Reached only for a stored 0 or 1. Without a stored value the default of -1 leaves the
        // music as it is.
        state == 1 ? audio_->TurnMusicOn() : audio_->TurnMusicOff();
    }
    if (!initializedAds.expired()) throw Error("Ads was already initialized");

    const BuildConfig build = BuildConfig::Get();
    if (build.MediatorInterstitialUnitId.isEmpty())
        throw Error("AdMediator InterstitialUnitId missing in Build Config.");
    if (build.MediatorRewardedUnitId.isEmpty()) throw Error("AdMediator RewardedUnitId missing in Build Config.");

    const auto sdk = Get<IAdSdk>();
    // Subscribed before Initialize, so that the signal cannot come before there is a listener.
    sdk->OnInitialized.Subscribe(listening_, [this](bool consentRulesApply) { OnSdkInitialized(consentRulesApply); });
    sdk->Initialize(Settings::Text("keys/ad_sdk_key"));
}

void Ads::OnSdkInitialized(bool consentRulesApply) {
    // A repeated signal must not build a second pair of mediators.
    if (IsInitialized()) return;
    const auto sdk = Get<IAdSdk>();
    // Set before the mediators start, because Start already asks for the first ad. Where consent
    // rules do not apply, consent counts as given; where they do, a player who refused gets
    // HasUserConsent false and DoNotSell true.
    sdk->HasUserConsent = !consentRulesApply || hasUserConsent_;
    sdk->DoNotSell = !sdk->HasUserConsent;
    sdk->IsAgeRestrictedUser = false;

    const auto start = [this](AdKind kind, const QString& unitId) {
        const auto mediator = std::make_shared<AdTypeMediator>(kind, unitId, database_, audio_);
        mediator->Start();
        return mediator;
    };
    rewarded_ = start(AdKind::Rewarded, BuildConfig::Get().MediatorRewardedUnitId);
    // Assigned after rewarded_, since IsInitialized looks only at this pointer: once it is set,
    // rewarded_ can be used as well.
    interstitial_ = start(AdKind::Interstitial, BuildConfig::Get().MediatorInterstitialUnitId);
    interstitial_->cooldownTime = RemoteConfigGetter::GetOrDefault<AdAvailabilityConfig>().InterstitialCooldown;
    initializedAds = RefTo(this);
}

Task<> Ads::WaitForInitialization() {
    // Also ends when Dispose comes first, which is why the callers test their pointer again after
    // waiting.
    co_await ConditionalAwaiter([this] { return IsInitialized() || !Owner(listening_).IsAlive(); }, 500);
}

void Ads::Dispose() {
    listening_.End();
    if (!IsInitialized()) return;
    initializedAds.reset();
    // Both pointers are emptied before either mediator is disposed of. Callbacks answered on the
    // way out therefore find the service uninitialized, and a new show from them is not sent to a
    // mediator that is closing.
    for (const auto& mediator : {std::exchange(interstitial_, {}), std::exchange(rewarded_, {})}) mediator->Dispose();
}

bool Ads::AssertInitialization() const {
    if (!IsInitialized()) LogError(PackageLogTags::Ads, kNotInitialized);
    return IsInitialized();
}

Task<> Ads::LoadRewardedAd() {
    co_await WaitForInitialization();
    if (rewarded_) rewarded_->Load();
}

Task<> Ads::LoadInterstitialAds() {
    co_await WaitForInitialization();
    if (interstitial_) interstitial_->Load();
}

bool Ads::ShowInterstitial(const QString& placementId, std::function<void()> callback, bool bypassImpressionCheck) {
    // Interstitials grant nothing, so the flag is dropped; an empty callback is allowed.
    const auto answer = [callback](bool) {
        if (callback) callback();
    };
    if (IsInitialized()) return interstitial_->Show(placementId, answer, bypassImpressionCheck);
    LogError(PackageLogTags::Ads, Format("Exception upon calling to show INTERSTITIAL ad: {0}", kNotInitialized));
    answer(false);
    return false;
}

void Ads::ShowRewarded(const QString& placementId, std::function<void(bool)> callback) {
    // Holds its own reference to the interstitial mediator, so a late answer still has it after
    // Dispose. It may be null before initialization, but then only false is answered and it is not
    // touched.
    const auto answer = [callback, interstitial = interstitial_](bool granted) {
        if (granted) {
            // Done before the caller's callback, so that an interstitial requested there already
            // meets the longer wait. With the default of 180, a reward at 100 seconds holds
            // interstitials back until 280.
            interstitial->DelayNextImpression(
                RemoteConfigGetter::GetOrDefault<AdAvailabilityConfig>().InterstitialCooldownAfterRewardedWatched);
        }
        if (callback) callback(granted);
    };
    if (IsInitialized()) {
        rewarded_->Show(placementId, answer);
    } else {
        LogError(PackageLogTags::Ads, Format("Exception upon calling to show REWARDED ad: {0}", kNotInitialized));
        answer(false);
    }
}

}  // namespace vellmoor
