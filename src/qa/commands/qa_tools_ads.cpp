/*
 * Gives testers commands for the ad service and a popup that shows its state as text. The commands
 * are declared during static initialisation and act on the services they look up when pressed. The
 * popup subscribes to the ad SDK's state signal and rebuilds its three labels from a fresh
 * snapshot each time. Switching verbose logging raises that same signal, so an open popup shows
 * the change.
 */
#include "qa/commands/qa_tools_ads.h"

#include <QScopeGuard>

#include "content/localization/i_localization.h"
#include "core/constants/ads_constants.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "offers/ads/i_ads_service.h"
#include "platform/services/preferences.h"
#include "qa/tools_panel/qa_tools.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/stackable_screen_config.h"

namespace vellmoor {
namespace QA {
namespace {

void SetVerboseLogging(bool isOn) {
    // Stored before the service is looked up, so the choice is kept even when no service is
    // registered.
    Preferences::SetInt(AdsConstants::MediatorVerboseModeKey(), isOn ? 1 : 0);
    const auto sdk = GameServices::GetService<IAdSdk>();
    if (!sdk) return;
    sdk->VerboseLogging = isOn;
    // Setting the field is followed by the signal by hand, so that subscribers such as the
    // debugger read the new value.
    sdk->OnStateChanged();
}

QaTools::ButtonTag AdsButton(const QString& name) {
    return {"Ads", name, std::nullopt, 1, 1, 1};
}

// The declarations are chained with &&, so one that returns false stops those after it.
[[maybe_unused]] const bool kDeclared =
    DeclaredScreens::Declare(MediationDebuggerGraphics::kPopupName, MediationDebuggerGraphics::kPopupName, true) &&
    QaTools::Declare(QaTools::MakeCommand<&QAToolsAds::ShowMediationDebug>("ShowMediationDebug"),
                     {AdsButton("Toggle Mediation Debugger")}) &&
    QaTools::Declare(QaTools::MakeCommand<&QAToolsAds::TurnOnVerboseLogging>("TurnOnVerboseLogging"),
                     {AdsButton("Ad SDK Verbose Log On")}) &&
    QaTools::Declare(QaTools::MakeCommand<&QAToolsAds::TurnOffVerboseLogging>("TurnOffVerboseLogging"),
                     {AdsButton("Ad SDK Verbose Log Off")}) &&
    QaTools::Declare(QaTools::MakeCommand<&QAToolsAds::ToggleAdsAvailability>("ToggleAdsAvailability"),
                     {AdsButton("Toggle Ads Availability")});

}  // namespace

void QAToolsAds::ShowMediationDebug() {
    MediationDebuggerGraphics::Toggle();
}

void QAToolsAds::TurnOnVerboseLogging() {
    SetVerboseLogging(true);
}

void QAToolsAds::TurnOffVerboseLogging() {
    SetVerboseLogging(false);
}

void QAToolsAds::ToggleAdsAvailability() {
    const auto ads = Get<IAdsService>();
    // The flag is inverted relative to the log text: forcing offline is logged as availability
    // "off".
    ads->ForceOffline = !ads->ForceOffline;
    LogInfo(QString("Turning ads' availability '%1'").arg(ads->ForceOffline ? "off" : "on"));
}

}  // namespace QA

namespace {

// The service's state as the debugger words it, in its three parts.
struct DebuggerText {
    QString summary;
    QString switches;
    QString units;
};

// Builds the words from a snapshot of the state and keeps none of it. Any unit that is not
// rewarded is described as an interstitial.
DebuggerText Describe(const MediationState& state) {
    const auto yesNo = [](bool isOn) { return Localize(isOn ? "qa.ads.on" : "qa.ads.off"); };
    DebuggerText text;
    text.summary = Localize("qa.ads.network", state.network) + "\n" +
                   Localize(state.isInitialized ? "qa.ads.started" : "qa.ads.not_started");
    QStringList switches;
    const auto localization = GameServices::GetService<ILocalization>();
    for (const auto& [name, isOn] : state.switches) {
        // A switch that the debugger has no words for goes by the service's own name.
        const QString key = "qa.ads.switch." + name;
        const QString shown = localization && localization->Contains(key) ? Localize(key) : name;
        switches << shown + ": " + yesNo(isOn);
    }
    text.switches = switches.join('\n');
    QStringList units;
    for (const AdUnitState& unit : state.units) {
        const QString kind = Localize(unit.kind == AdKind::Rewarded ? "qa.ads.rewarded" : "qa.ads.interstitial");
        // Loading is tested first, so a unit that is both loading and ready is shown as loading.
        const QString holds = Localize(unit.isLoading ? "qa.ads.loading"
                                       : unit.isReady ? "qa.ads.loaded"
                                                      : "qa.ads.not_loaded");
        // The three values are filled in by one call, so a percent sign inside a unit's name is
        // not taken for a placeholder. The bold tag is one that ParseRichText knows.
        QString line = QString("<b>%1</b> (%2)\n%3").arg(unit.unitId, kind, holds);
        // The last failure is added whatever the unit holds now, so a loaded unit can still show
        // one.
        if (!unit.lastFailure.isEmpty()) line += "\n" + Localize("qa.ads.last_failure", unit.lastFailure);
        units << line;
    }
    text.units = units.isEmpty() ? Localize("qa.ads.no_units") : units.join("\n\n");
    return text;
}

}  // namespace

Task<> MediationDebuggerGraphics::Open() {
    // The flag covers the time during which Push is still running, when the popup may not yet be
    // reported as open.
    if (isOpening_ || IsOpen()) co_return;
    isOpening_ = true;
    const auto opened = qScopeGuard([] { isOpening_ = false; });
    co_await Push<MediationDebuggerGraphics>(kPopupName);
}

bool MediationDebuggerGraphics::IsOpen() {
    return Get<IScreenFlowController>()->IsPopupOpen(kPopupName);
}

void MediationDebuggerGraphics::Toggle() {
    if (isOpening_) return;
    const auto flow = Get<IScreenFlowController>();
    // Searches from the highest index down and removes only the first match. With no popups the
    // loop is skipped and the debugger opens.
    for (int index = flow->GetPopupCount() - 1; index >= 0; --index) {
        if (flow->GetPopupNameAtIndex(index) == kPopupName) {
            flow->RemovePopupAtIndex(index);
            return;
        }
    }
    // The task is not awaited, so Toggle can return before the popup is open.
    Open();
}

void MediationDebuggerGraphics::AwakeFirstSetup() {
    if (const auto sdk = GameServices::GetService<IAdSdk>()) {
        // Subscribes before the first Refresh, so the labels start from the current state and
        // follow later changes. If no service is registered at this point, the popup does not
        // follow one that appears afterwards.
        sdk->OnStateChanged.Subscribe(this, &MediationDebuggerGraphics::Refresh);
    }
    Refresh();
}

void MediationDebuggerGraphics::Refresh() {
    const auto sdk = GameServices::GetService<IAdSdk>();
    // Without a service the summary says so, and the empty strings clear the other two labels.
    const DebuggerText text = sdk ? Describe(sdk->DebugState()) : DebuggerText{Localize("qa.ads.no_service"), {}, {}};
    summaryLabel->SetText(text.summary);
    switchesLabel->SetText(text.switches);
    unitsLabel->SetText(text.units);
}

REGISTER_QML_TYPES(MediationDebuggerGraphics);

}  // namespace vellmoor
