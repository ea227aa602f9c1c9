/*
 * Runs the cycle of one kind of ad: load, show, answer the callers, load again. Start ties the
 * SDK's events to the handlers, and a failed load comes back through LoadAfter with a growing
 * wait. Show stores the callback first, so that a refusal, a failed display and a hidden ad can
 * all finish in EndShow, which gives the music back, answers and reloads. A reward that came
 * before has already answered true and left EndShow nobody to answer. Once listening_ has ended,
 * events, retries and loads stop.
 */
#include "offers/ads/ad_mediators.h"

#include <QUuid>
#include "analytics/analytics_event.h"

#include "analytics/i_analytics.h"
#include "core/async/coroutine_manager.h"
#include "core/logging/i_logger.h"
#include "platform/async/time.h"
#include "platform/services/preferences.h"
#include "platform/text/format.h"

namespace vellmoor {
namespace {

constexpr auto kNetwork = "AdSdk";
// Caps the doubling wait between retries: failures in a row wait 2, 4, 8, 16, 32 and, from the
// sixth on, 64 seconds.
constexpr int kLongestRetryExponent = 6;

void LogAds(const QString& message) {
    LogInfo(PackageLogTags::Ads, message);
}

// What the mediation says of an ad: its network, unit, revenue and placement.
QString AdInfoText(const AdInfo& ad) {
    return Format("Network: {0}, AdUnitIdentifier: {1}, Revenue: {2}, Placement: {3}", ad.networkName,
                  ad.adUnitIdentifier, ad.revenue, ad.placement);
}

template <EventNameLiteral kName>
void Report(AnalyticsParameters parameters) {
    SendAnalytics<NamedEvent<kName>>(std::move(parameters));
}

// Whether the step went through; a failure is logged after `failure`. An ad must never take the game down with it.
bool Attempt(const QString& failure, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        LogError(PackageLogTags::Ads, failure + error.what());
        return false;
    }
}

}  // namespace

AdTypeMediator::AdTypeMediator(AdKind kind, QString unitId, Ref<IDatabase> database, Ref<IAudioControlSystem> audio)
    : kind_(kind), unitId_(std::move(unitId)), database_(std::move(database)), audio_(std::move(audio)) {}

// The text is also the key of the AdsDAO row, so a changed text would start the device's
// impression count afresh.
QString AdTypeMediator::AdType() const {
    return kind_ == AdKind::Rewarded ? "incentivizedInterstitial" : "interstitial";
}

void AdTypeMediator::Start() {
    IAdSdk::AdEvents& events = Get<IAdSdk>()->EventsOf(kind_);
    const bool isRewarded = kind_ == AdKind::Rewarded;
    const auto on = [&](Event<>& event, const QString& name, const std::function<void()>& handler) {
        // The name and the handler are copied into the subscription, because the arguments are
        // gone by the time the event fires.
        event.Subscribe(listening_, [=] { Attempt(name, handler); });
    };

    on(events.Loaded,
       isRewarded ? "AdSdk Error -  OnRewardedAdLoadedEvent: " : "AdSdk Error - OnInterstitialLoadedEvent: ",
       [=, this] {
           OnLoadEnded(true);
           if (!isRewarded) LogAds("AdSdk InterstitialAdReadyEvent");
       });
    events.LoadFailed.Subscribe(listening_, [=, this](const QString& reason) {
        OnLoadEnded(false);
        if (!isRewarded) LogAds(Format("AdSdk InterstitialAdLoadFailedEvent: {0}", reason));
    });
    events.DisplayFailed.Subscribe(listening_, [=, this](const QString& reason, const AdInfo& ad) {
        LogError(PackageLogTags::Ads, Format(isRewarded ? "AdSdk OnRewardedAdFailedToDisplayEvent: {0} \n {1}"
                                                        : "AdSdk InterstitialFailedToDisplayEvent: {0} \n {1}",
                                             reason, AdInfoText(ad)));
        // Ends the show as a hidden ad does: the music comes back, waiting callbacks get false and
        // a new ad is asked for.
        EndShow();
    });
    events.RevenuePaid.Subscribe(listening_, [this](const AdInfo& ad) { OnRevenuePaid(ad); });

    if (isRewarded) {
        events.Displayed.Subscribe(listening_, [] { LogAds("AdSdk OnRewardedAdDisplayedEvent"); });
        on(events.Clicked, "AdSdk Error -  OnRewardedAdClickedEvent: ", [this] {
            Report<"hv_ads_impression_clicked">({{"himpression_id", impressionId_}});
            LogAds("AdSdk RewardedVideoAdClickedEvent " + placementId_);
        });
        on(events.RewardReceived, "AdSdk Error -  OnRewardedAdReceivedRewardEvent: ", [this] { OnRewardReceived(); });
        on(events.Hidden, "AdSdk Error -  OnRewardedAdDismissedEvent: ", [this] {
            LogAds("AdSdk OnRewardedAdDismissedEvent");
            Report<"hv_ads_impression_completed">({{"himpression_id", impressionId_}, {"complete", 0}});
        });
    }
    // Both kinds end here. When a rewarded ad's reward came first, the callback list is already
    // empty and the false in EndShow reaches nobody.
    events.Hidden.Subscribe(listening_, [this] { EndShow(); });
    Load();
}

void AdTypeMediator::Dispose() {
    // Must come before EndShow, whose Load then returns at its guard instead of asking for another
    // ad.
    listening_.End();
    EndShow();
}

void AdTypeMediator::Load() {
    if (!Owner(listening_).IsAlive()) return;
    const bool isRewarded = kind_ == AdKind::Rewarded;
    Attempt(isRewarded ? "AdSdk Error - LoadRewardedAd: " : "AdSdk Error - LoadInterstitial ad: ", [=, this] {
        initialLoadTime_ = Time::UtcNow().toMSecsSinceEpoch();
        LogAds(isRewarded ? "AdSdk LoadRewarded" : "AdSdk LoadInterstitial");
        // A reward and the hiding after it both call Load, so an ad that is already ready is kept
        // and not requested again.
        if (!IsReady()) Get<IAdSdk>()->Load(kind_, unitId_);
    });
}

bool AdTypeMediator::IsReady() const {
    // Stays false when the SDK throws, so callers see an error as having no ad.
    bool isReady = false;
    Attempt(kind_ == AdKind::Rewarded ? "AdSdk Error - HasRewardedAvailable: " : "AdSdk Error - IsInterstitialReady: ",
            [&] { isReady = Get<IAdSdk>()->IsReady(unitId_); });
    return isReady;
}

void AdTypeMediator::OnLoadEnded(bool succeeded) {
    Report<"hv_ads_cache_completed">({{"hadnetwork", kNetwork},
                                      {"hadtype", AdType()},
                                      {"hcache_load_time", Time::UtcNow().toMSecsSinceEpoch() - initialLoadTime_},
                                      {"hcache_completed", succeeded},
                                      {"hcache_request_id", Get<IAnalytics>()->GenerateUniqueString()},
                                      {"hbackfill_index", 0}});
    // Counts failures in a row, and a success starts the count over. The third failure gives 1 <<
    // 3, a wait of 8 seconds. The retry belongs to listening_, so it does not outlive Dispose.
    retryAttempt_ = succeeded ? 0 : std::min(retryAttempt_ + 1, kLongestRetryExponent);
    if (!succeeded) StartCoroutine(CoroutineFlag::None, LoadAfter(1 << retryAttempt_), listening_);
}

Routine AdTypeMediator::LoadAfter(double seconds) {
    co_await Seconds(seconds);
    Load();
}

bool AdTypeMediator::Show(const QString& placementId, Callback callback, bool bypassImpressionCheck) {
    const bool isRewarded = kind_ == AdKind::Rewarded;
    placementId_ = placementId;
    // Stored before anything can fail: a refused or throwing show then finds it in EndShow, and
    // the callback runs before Show returns false.
    callbacks_.push_back(std::move(callback));

    bool isShowing = false;
    Attempt(isRewarded ? "AdSdk Error - Show RewardedAd: " : "AdSdk Error - Fail to Show interstitial: ", [&] {
        if (audio_) {
            // Must be saved before the music goes off, or it would always hold 0. It goes to the
            // preferences because the constructor of Ads reads it when the game starts again.
            Preferences::SetInt(kPreviousBgmState, audio_->IsMusicEnabled());
            audio_->TurnMusicOff();
            hasPausedMusic_ = true;
        }
        LogAds(isRewarded ? "AdSdk Show Rewarded Video" : "AdSdk ShowInterstitial");
        // The bypass lifts only the cooldown; an ad must be ready in any case. Returning here
        // leaves isShowing false, so EndShow undoes the pause above.
        if (!IsReady() || !(bypassImpressionCheck || IsCooldownOver())) {
            return Report<"hv_ads_lost_impression">({{"hadlocation", placementId}, {"hadtype", AdType()}});
        }
        LogImpression(placementId);
        Get<IAdSdk>()->Show(kind_, unitId_);
        // Set last, so that an exception from the SDK counts as not shown.
        isShowing = true;
    });
    if (!isShowing) EndShow();
    return isShowing;
}

// Answers as soon as the reward is granted, without waiting for the ad to be hidden; the music
// stays off until EndShow.
void AdTypeMediator::OnRewardReceived() {
    Report<"hv_ads_impression_completed">({{"himpression_id", impressionId_}, {"complete", 1}});
    Answer(true);
    LogAds("AdSdk OnRewardedAdReceivedRewardEvent " + placementId_);
    Load();
}

void AdTypeMediator::EndShow() {
    // The flag is cleared as it is read, so an EndShow without a paused show leaves the music
    // alone.
    if (std::exchange(hasPausedMusic_, false)) {
        Preferences::GetInt(kPreviousBgmState) == 1 ? audio_->TurnMusicOn() : audio_->TurnMusicOff();
    }
    Answer(false);
    Load();
}

void AdTypeMediator::Answer(bool rewarded) {
    // The list is emptied before the first call, so a callback that starts another show adds to a
    // fresh list, and none is answered twice.
    for (const Callback& callback : std::exchange(callbacks_, {})) callback(rewarded);
}

float AdTypeMediator::GetTimeUntilNextImpressionAvailable() const {
    // With the next impression at 160 and the clock at 130 this gives 30; at 170 it gives 0, not
    // -10.
    return std::max(nextImpressionTime_ - static_cast<float>(Time::Now()), 0.0F);
}

void AdTypeMediator::DelayNextImpression(float seconds) {
    // With the next impression at 280, a delay of 60 asked for at 150 would give 210, so 280
    // stays.
    nextImpressionTime_ = std::max(nextImpressionTime_, static_cast<float>(Time::Now()) + seconds);
}

// Show does not wait for this, so the placement is taken by value. The cooldown and the impression
// id are set before the first await and do not depend on the database.
Task<> AdTypeMediator::LogImpression(QString placementId) {
    DelayNextImpression(cooldownTime);
    impressionId_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Without a stored row the count starts at 0, so the first impression is reported as 1.
    AdsDAO row = (co_await database_->GetObjectOrDefault<AdsDAO>("AdType", AdType())).value_or(AdsDAO{AdType()});
    ++row.TotalImpressions;
    database_->InsertData(row);
    Report<"hv_ads_impression">({{"hadnetwork", kNetwork},
                                 {"hadnetwork_order", 0},
                                 {"hadtype", AdType()},
                                 {"hadlocation", placementId},
                                 {"hadsession_order", ++impressionsThisSessionTotal_},
                                 {"hadsession_loc_order", ++impressionsSessionByScreen_[placementId]},
                                 {"haduser_order", row.TotalImpressions},
                                 {"himpression_id", impressionId_}});
}

void AdTypeMediator::OnRevenuePaid(const AdInfo& ad) const {
    // One set of parameters serves both event names, so their figures cannot differ.
    const AnalyticsParameters parameters{
        {"ad_platform", kNetwork}, {"ad_source", ad.networkName}, {"ad_unit_name", ad.adUnitIdentifier},
        {"ad_format", AdType()},   {"currency", "USD"},           {"value", ad.revenue}};
    Report<"hv_ad_impression_revenue">(parameters);
    Report<"ad_impression">(parameters);
    Get<IAnalytics>()->LogAdImpression({ad.revenue, "USD", ad.networkName, ad.adUnitIdentifier, ad.placement});
}

}  // namespace vellmoor
