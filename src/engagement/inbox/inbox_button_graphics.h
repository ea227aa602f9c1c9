#pragma once

#include "ui/hud/toggleables.h"

namespace vellmoor {

// The button to the news inbox, with a badge while there is news the player has not read.
class InboxButtonGraphics : public ToggleableButtonGraphics {
    Q_OBJECT

protected:
    Task<bool> ShouldShowButton() override;
    Task<bool> ShouldShowAlert() override;
    Task<> OnButtonPressed() override;
};

}  // namespace vellmoor
