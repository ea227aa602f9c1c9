#include "ui/popups/downloading_popup_graphics.h"

#include "content/dlc/i_dlc_service.h"
#include "core/constants/game_constants.h"
#include "core/game_services.h"
#include "core/tools/rng.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// Started as the failure is found, as it outlives the popup: a change of screen chosen in the frames the popup takes to
// go may take it down mid-close, and it would never reach its closure. The word waits for the popup to be gone and for
// any change to end, and shows over the new screen.
Task<> TellOfTheFailure() {
    const auto flow = Get<IScreenFlowController>();
    co_await Until([flow] { return !flow->IsInTransition() && !flow->IsPopupOpen(Screens::DownloadingPopup); });
    co_await GenericInfoPopupGraphics::OpenUsingLocationKey("download_error_popup");
}

}  // namespace

Task<> DownloadingPopupGraphics::Open(QStringList bundleGroups) {
    return PushAndWait<DownloadingPopupGraphics>(Screens::DownloadingPopup,
                                                 [=](auto& popup) { popup.bundleGroups_ = bundleGroups; });
}

void DownloadingPopupGraphics::AwakeFirstSetup() {
    Get<IScreenFlowController>()->LockBackButton(this);
    ShowProgress(0);
}

void DownloadingPopupGraphics::PostOpenAnimationSetup() {
    closeButton->OnClick.Subscribe(this, &PopupGraphics::Close);
    Start(DownloadingUpdate());
}

// The percentage measures nothing: it creeps up to 95 and jumps to 100 when everything is in place.
Routine DownloadingPopupGraphics::DownloadingUpdate() {
    const auto content = Get<IDLCService>();
    float fraction = 0;
    bool hasFailed = false;
    while (!content->IsBundleDownloaded(bundleGroups_) && !hasFailed) {
        fraction = std::clamp(fraction + Rng::Independent().Range(0.01f, 0.06f), 0.0f, 0.95f);
        fraction = static_cast<float>(std::nearbyint(fraction * 1000.0) / 1000);
        hasFailed = content->HasErrorInAnyBundle();
        ShowProgress(fraction);
        co_await Seconds(0.5);
    }
    if (hasFailed) {
        TellOfTheFailure();
    } else {
        ShowProgress(1);
    }
    Close();
}

void DownloadingPopupGraphics::ShowProgress(float fraction) {
    downloadingText->SetText(QString::number(fraction * 100, 'g', 4) + '%');
    progressBar->SetValue(fraction);
}

void DownloadingPopupGraphics::AfterClosure() {
    GameConstants::System::Cleanup();
}

REGISTER_QML_TYPES(DownloadingPopupGraphics);

}  // namespace vellmoor
