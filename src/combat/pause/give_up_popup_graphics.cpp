/*
 * Asks whether to give up and answers true only after a click on the button.
 */
#include "combat/pause/give_up_popup_graphics.h"

#include "ui/screen_flow/screens.h"

namespace vellmoor {

Task<bool> PopupGiveUpGraphics::Open() {
    return Ask(Screens::GiveUpPopup, &PopupGiveUpGraphics::givesUp_, false);
}

void PopupGiveUpGraphics::CloseablePopupAfterOpeningSetup() {
    giveUpButton->OnClick.Subscribe(this, [this] {
        // Clicks during closing are ignored, so the answer cannot change then.
        if (IsClosing()) return;
        givesUp_ = true;
        Close();
    });
}

REGISTER_QML_TYPES(PopupGiveUpGraphics);

}  // namespace vellmoor
