#pragma once

#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The popup "NativeReviewPopup": the review prompt of the device, which offers the store's page.
class NativeReviewPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // Completes when it has gone, however it went.
    static Task<> OpenAndWaitUntilClosed();

    VIEW_REF(Button, rateButton)

private:
    void CloseablePopupAfterOpeningSetup() override;
};

}  // namespace vellmoor
