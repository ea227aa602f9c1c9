#include "ui/popups/loading_overlay_graphics.h"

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
        overlay.loadingFeedback->SetText(description);
        flow->LockBackButton(&overlay);
    });
}

Task<> LoadingOverlayGraphics::Close() {
    co_await NextFrame();
    const auto flow = Get<IScreenFlowController>();
    co_await UntilStill();
    if (flow->GetTopPopupName() == Screens::LoadingOverlay) co_return co_await flow->PopTopPopup();
    for (int index = 0; index < flow->GetPopupCount(); ++index) {
        if (flow->GetPopupNameAtIndex(index) != Screens::LoadingOverlay) continue;
        co_return co_await flow->RemovePopupAtIndex(index);
    }
    LogWarning(LoggerTags::LoadingOverlay, "There is no loading overlay to close.");
}

REGISTER_QML_TYPES(LoadingOverlayGraphics);

}  // namespace vellmoor
