#pragma once

#include "ui/popups/popup_graphics.h"
Q_MOC_INCLUDE("platform/assets/picture.h")
Q_MOC_INCLUDE("platform/text/label.h")

namespace vellmoor {

class Label;
class Picture;

// Offers to resume the saved campaign run, or to give it up.
class PopupContinueGraphics : public PopupGraphics {
    Q_OBJECT

public:
    static Task<> Open();

    VIEW_REF(Button, continueButton)
    VIEW_REF(Button, abandonButton)
    VIEW_REF(Picture, heroPortrait)
    VIEW_REF(Label, placeText)
    // The question whether to give up, and its answers.
    VIEW_REF(QQuickItem, abandonPopup)
    VIEW_REF(Button, confirmButton)
    VIEW_REF(Button, nevermindButton)

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override;

    bool IsBusy() const { return !answer_.IsCompleted() || IsClosing(); }
    void ShowAbandonPopup(bool isShown);
    Task<> GiveUp();

    Task<> answer_;
};

}  // namespace vellmoor
