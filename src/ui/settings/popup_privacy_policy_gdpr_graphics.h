#pragma once

#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The consent page: alone on a background at the first start, or as a popup over the settings. It has no back action.
class PopupPrivacyPolicyGDPRGraphics : public PopupGraphics {
    Q_OBJECT

public:
    static Task<> Open(bool openAsPopup, bool showDeleteAccountOption);

    VIEW_REF(Button, backgroundButton)
    VIEW_REF(Button, refuseButton)
    VIEW_REF(Button, acceptButton)
    VIEW_REF(Button, unlinkAccount)
    VIEW_REF(QQuickItem, backgroundImage)

private:
    void PostOpenAnimationSetup() override;
    Routine AllowDismissalOnceAnswered();
    Task<> Answer(bool agree);
    Task<> Leave();
    Task<> DeleteAccount();

    bool isPopup_ = false;
};

}  // namespace vellmoor
