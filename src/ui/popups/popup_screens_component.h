#pragma once

#include "ui/kit/button.h"

namespace vellmoor {

// Makes a button lead to a screen or a popup, and hides it if the game has no such screen.
class PopupScreensComponent : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, button)
    // A screen identifier; without one the button only closes popups.
    VIEW_VALUE(QString, sceneName, {})
    // Pushes it as a full screen, not as a popup.
    VIEW_VALUE(bool, loadModeSingle, true)
    // Pops the top popup before the push, and after it.
    VIEW_VALUE(bool, unloadCurrentScene, false)
    VIEW_VALUE(bool, isLastPopup, false)
    VIEW_VALUE(bool, registerBackKey, false)

private:
    void OnCreate() override;
    Task<> Navigate();
};

}  // namespace vellmoor
