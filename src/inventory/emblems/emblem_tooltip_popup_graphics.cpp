#include "inventory/emblems/emblem_tooltip_popup_graphics.h"

#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

REGISTER_QML_TYPES(EmblemTooltipPopupGraphics);

Task<> EmblemTooltipPopupGraphics::Open(TooltipOpenData openData) {
    return Push<EmblemTooltipPopupGraphics>(Screens::EmblemTooltipPopup,
                                            [=](auto& popup) { popup.tooltipOpenData_ = openData; });
}

// The block is filled once the popup has opened, then slides in.
void EmblemTooltipPopupGraphics::CloseablePopupAfterOpeningSetup() {
    playerEmblemTooltip->SetupTooltipData(tooltipOpenData_);
    Start(BlockTouchAndAnimate("CT_Player_in"));
}

Routine EmblemTooltipPopupGraphics::BeforeCloseRoutine() {
    co_await CloseablePopupGraphics::BeforeCloseRoutine();
    co_await BlockTouchAndAnimate("CT_Player_out");
}

Routine EmblemTooltipPopupGraphics::BlockTouchAndAnimate(QString animState) {
    // The shared lock, which the emblem view lifts before it opens the popup.
    const DefaultTouchBlockedScope blocked;
    co_await animator->PlayAndWait(animState);
}

}  // namespace vellmoor
