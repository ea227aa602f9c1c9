#pragma once

#include "platform/services/i_ad_sdk.h"
#include "platform/text/label.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

namespace QA {

// The testers' buttons for ads, in the menu's category "Ads".
struct QAToolsAds {
    // Opens the ad service's mediation debugger, or closes it when it is open.
    static void ShowMediationDebug();
    // The ad service logs its every request from now on, and from the start of every later run.
    static void TurnOnVerboseLogging();
    static void TurnOffVerboseLogging();
    // While ads are forced offline, no rewarded video is available.
    static void ToggleAdsAvailability();
};

}  // namespace QA

// The ad service's mediation debugger: whether it has started, its switches, and each ad unit with what it holds.
// It follows the service while it is open.
class MediationDebuggerGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static constexpr auto kPopupName = "MediationDebugger";

    // Does nothing while it is open or on its way.
    static Task<> Open();
    static bool IsOpen();
    // Opens it, or closes it when it is open; a press while it is on its way is ignored.
    static void Toggle();

    VIEW_REF(Label, summaryLabel)
    VIEW_REF(Label, switchesLabel)
    VIEW_REF(Label, unitsLabel)

private:
    void AwakeFirstSetup() override;
    void Refresh();

    static inline bool isOpening_ = false;
};

}  // namespace vellmoor
