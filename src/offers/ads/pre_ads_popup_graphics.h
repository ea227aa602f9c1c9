#pragma once

#include "core/game_services.h"
#include "ui/popups/popup_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

// Announces an interstitial. The ads service opens and removes it.
class PreAdsPopupGraphics : public PopupGraphics {
    Q_OBJECT

    void AwakeFirstSetup() override { Get<IScreenFlowController>()->LockBackButton(this); }
    void PostOpenAnimationSetup() override {}
};

}  // namespace vellmoor
