#pragma once

#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The popup "ReportAProblemPopup": an offer to write to support, which opens the support mail.
class ReportAProblemPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // `origin` goes into the mail, to say where the player came from. Completes when the popup has been pushed.
    static Task<> Open(QString origin);

    VIEW_REF(Button, reportAProblemButton)

private:
    void CloseablePopupAfterOpeningSetup() override;
    void TriggerEmailUs();

    QString origin_;
};

}  // namespace vellmoor
