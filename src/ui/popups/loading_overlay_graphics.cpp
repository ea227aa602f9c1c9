#include "ui/popups/loading_overlay_graphics.h"

#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

Task<> LoadingOverlayGraphics::Open(QString description) {
    const auto flow = Get<IScreenFlowController>();
    if (flow->IsPopupOpen(Screens::LoadingOverlay)) {
        LogError(LoggerTags::LoadingOverlay,
                 "Tryied to call a loading overlay while there's already a loading overlay on the "
                 "screen. Second call was aborted.");
        co_return;
    }
    const Lifetime pushing("BackKeyLockLock");
    flow->LockBackButton(pushing);
    co_await flow->PushPopup(Screens::LoadingOverlay, [=](QQuickItem& root) {
        auto& overlay = dynamic_cast<LoadingOverlayGraphics&>(root);
        StartCoroutine(CoroutineFlag::LoadingOverlay, overlay.ShowFeedback(description), &overlay);
        flow->LockBackButton(&overlay);
    });
}

// The description with dots after it, one more every 0.3 s up to three, for as long as the overlay is there: the wait
// goes on in the pause too. Dots that the text brings are left to these.
Routine LoadingOverlayGraphics::ShowFeedback(QString description) {
    while (description.endsWith('.') || description.endsWith(QChar(0x2026))) description.chop(1);
    for (int dots = 1;; dots = dots % 3 + 1) {
        loadingFeedback->SetText(description + QString(dots, '.'));
        co_await RealSeconds(0.3);
    }
}

void LoadingOverlayGraphics::OnDestroy() {
    StopCoroutine(CoroutineFlag::LoadingOverlay);
}

Task<> LoadingOverlayGraphics::Close() {
    co_await NextFrame();
    const auto flow = Get<IScreenFlowController>();
    co_await UntilStill();
    if (flow->GetTopPopupName() != Screens::LoadingOverlay) {
        LogError(LoggerTags::LoadingOverlay,
                 "A popup was opened over loading overlay. Please close it before trying to close this popup again, "
                 "or call ScreenFlowController to close this popup specifically.");
        co_return;
    }
    co_await flow->PopTopPopup();
}

REGISTER_QML_TYPES(LoadingOverlayGraphics);

}  // namespace vellmoor
