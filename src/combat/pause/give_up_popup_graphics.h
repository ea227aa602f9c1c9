#pragma once

#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// Asks before a run is thrown away, in the words and the look of the question on the way back into a run.
class PopupGiveUpGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // True only when the player chose to give up; a no, the back key or a change of screen leave the run.
    static Task<bool> Open();

    VIEW_REF(Button, giveUpButton)

private:
    void CloseablePopupAfterOpeningSetup() override;

    bool givesUp_ = false;
};

}  // namespace vellmoor
