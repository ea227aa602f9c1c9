#include "inventory/emblems/emblem_tooltip_popup_graphics.h"

#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

REGISTER_QML_TYPES(EmblemTooltipPopupGraphics);

Task<> EmblemTooltipPopupGraphics::Open(TooltipOpenData openData) {
    return Push<EmblemTooltipPopupGraphics>(
        Screens::EmblemTooltipPopup, [=](auto& popup) { popup.playerEmblemTooltip->SetupTooltipData(openData); });
}

void EmblemTooltipPopupGraphics::CloseablePopupAfterOpeningSetup() {
    Start(BlockTouchAndAnimate("CT_Player_in"));
}

Routine EmblemTooltipPopupGraphics::BeforeCloseRoutine() {
    co_await CloseablePopupGraphics::BeforeCloseRoutine();
    co_await BlockTouchAndAnimate("CT_Player_out");
}

Routine EmblemTooltipPopupGraphics::BlockTouchAndAnimate(QString animState) {
    const TouchBlockedScope blocked("EmblemTooltipPopup");
    co_await animator->PlayAndWait(animState);
}

}  // namespace vellmoor
