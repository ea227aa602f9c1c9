#pragma once

#include "platform/async/task.h"
#include "platform/scene/view.h"

namespace vellmoor {

// The hero shortcut that the HUD carries above every screen. The heroes' own button is one; the HUD knows only this.
class HeroShortcutGraphics : public View {
    Q_OBJECT

public:
    // Shows the selected hero.
    virtual Task<> UpdateVisuals() = 0;
    // Shows or hides the alert badge.
    virtual Task<> ForceSetupAlert() = 0;
};

}  // namespace vellmoor
