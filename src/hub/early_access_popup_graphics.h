#pragma once

#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// Welcomes a new player with a page that types itself out. The first tap shows all of it, the next goes on.
class EarlyAccessPopupGraphics : public PopupGraphics {
    Q_OBJECT

public:
    static Task<> OpenAndWaitClosure();

    VIEW_VALUE(QString, contentLocale, {})
    VIEW_VALUE(QString, ctaLocale, {})
    VIEW_REF(Label, textRevealPlayer)
    VIEW_REF(Button, advanceButton)
    VIEW_REF(QQuickItem, buttonsHolder)

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override;
    void TryAdvance();
};

}  // namespace vellmoor
