#pragma once

#include "ui/hud/toggleables.h"

namespace vellmoor {

// The button that offers the survey: there while the survey service has one for the player and the network answers.
// It has no badge.
class SurveyButtonGraphics : public ToggleableButtonGraphics {
    Q_OBJECT

protected:
    Task<bool> ShouldShowButton() override;
    Task<> OnButtonPressed() override;
};

}  // namespace vellmoor
