#include "core/game_services.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

// Only clears the popups away, as the real menu will.
Task<> MainMenuGraphics::Open() {
    const auto flow = Get<IScreenFlowController>();
    while (flow->GetPopupCount() > 0) co_await flow->PopTopPopup();
}

}  // namespace vellmoor
