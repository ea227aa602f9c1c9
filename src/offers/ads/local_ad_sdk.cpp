/*
 * Runs initialization, loading and showing as coroutines that report through events, not results.
 * A load puts the unit id into ready_ and a show takes it out, so one load serves one show at
 * most. Both go through Ask, which can refuse them, and both record their outcome with Note, from
 * which DebugState builds its picture.
 */
#include "offers/ads/local_ad_sdk.h"

#include "core/logging/i_logger.h"
#include "platform/animation/tween.h"
#include "platform/scene/input.h"
#include "platform/scene/stage.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

// Waits a frame so that Initialize returns before listeners hear of it. The flag is set first,
// since a listener may read DebugState.
Task<> LocalAdSdk::AnnounceReady() {
    co_await NextFrame();
    isInitialized_ = true;
    OnStateChanged();
    OnInitialized(true);
}

MediationState LocalAdSdk::DebugState() const {
    MediationState state{
        .network = "Local",
        .isInitialized = isInitialized_,
        .switches = {{"verbose_log", VerboseLogging},
                     {"user_consent", HasUserConsent},
                     {"do_not_sell", DoNotSell},
                     {"age_restricted", IsAgeRestrictedUser},
                     {"no_fill", Settings::Text("ads/no_fill") == "true"},
                     {"display_failure", Settings::Text("ads/display_failure") == "true"}},
    };
    for (const auto& [unitId, unit] : units_) {
        state.units.push_back({.unitId = unitId,
                               .kind = unit.first,
                               .isLoading = loading_.contains(unitId),
                               .isReady = ready_.contains(unitId),
                               .lastFailure = unit.second});
    }
    return state;
}

void LocalAdSdk::Note(AdKind kind, const QString& unitId, const QString& failure) {
    units_[unitId] = {kind, failure};
    OnStateChanged();
}

// An unreachable service gives its own error text; a switch that is on gives its name, such as
// no_fill, which then serves as the failure text.
Task<QString> LocalAdSdk::Ask(QString request, QString refusalSwitch) {
    if (VerboseLogging) LogInfo(PackageLogTags::Ads, "Local ads: " + request);
    try {
        co_await OutsideServices::Reach(OutsideService::Ads);
    } catch (const OutsideServiceError& error) {
        co_return error.what();
    }
    co_return Settings::Text("ads/" + refusalSwitch) == "true" ? refusalSwitch : QString();
}

Task<> LocalAdSdk::Fetch(AdKind kind, QString unitId) {
    // A second load of a unit under way is dropped without events of its own; the first one's
    // result serves both.
    if (loading_.contains(unitId)) co_return;
    loading_.insert(unitId);
    Note(kind, unitId, {});
    const QString refusal = co_await Ask("load " + unitId, "no_fill");
    loading_.remove(unitId);
    // Stored before the events go out, so a listener to Loaded already finds the ad ready.
    if (refusal.isEmpty()) ready_.insert(unitId);
    Note(kind, unitId, refusal);
    if (!refusal.isEmpty()) co_return EventsOf(kind).LoadFailed(refusal);
    EventsOf(kind).Loaded();
}

Task<> LocalAdSdk::Display(AdKind kind, QString unitId) {
    AdEvents& events = EventsOf(kind);
    const AdInfo ad{.networkName = "Local", .adUnitIdentifier = unitId, .placement = ""};
    // Taken before the first wait, so a second show of the unit fails as not loaded, and a refused
    // show uses the ad up too.
    const bool wasReady = ready_.remove(unitId);
    Note(kind, unitId, {});
    const QString refusal = co_await Ask("show " + unitId, "display_failure");
    if (!wasReady || !refusal.isEmpty()) {
        const QString failure = wasReady ? refusal : "not loaded";
        Note(kind, unitId, failure);
        co_return events.DisplayFailed(failure, ad);
    }

    const auto placeholder = Instantiate<PlaceholderAdGraphics>("PlaceholderAd", Stage::Root());
    placeholder->adButton->OnClick.Subscribe(this, [&events] { events.Clicked(); });
    events.Displayed();
    events.RevenuePaid(ad);
    const bool watched = co_await placeholder->Play(kind);
    Destroy(placeholder);
    co_await NextFrame();
    // The reward comes before Hidden, so whoever finishes on Hidden already knows whether it was
    // earned.
    if (watched && kind == AdKind::Rewarded) events.RewardReceived();
    events.Hidden();
}

Task<bool> PlaceholderAdGraphics::Play(AdKind kind) {
    // The back key closes the ad, and nothing behind it.
    Get<IScreenFlowController>()->LockBackButton(this);
    hint->SetKey(kind == AdKind::Rewarded ? "ads.hint_rewarded" : "ads.hint_interstitial");
    progress->SetMaximum(1);
    const Tween clock = Tweens::Value(this, 0, 1, seconds, [this](double part) { progress->SetValue(part); })
                            .SetEase(Ease::Linear)
                            .SetRealTime();

    // Ends with this call and takes the click handler along, which refers to the local isClosed.
    const Lifetime playing;
    bool isClosed = false;
    skipButton->OnClick.Subscribe(playing, [&] { isClosed = true; });
    co_await Until([&] { return isClosed || Input::BackPressed() || !clock.IsActive(); });
    // The clock decides, not the button: with seconds at 1.5, a skip after 1.0 gives false, but a
    // skip in the frame where the clock runs out still gives true.
    co_return !clock.IsActive();
}

REGISTER_QML_TYPES(PlaceholderAdGraphics);

}  // namespace vellmoor
