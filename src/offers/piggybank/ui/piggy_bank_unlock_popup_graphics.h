#pragma once

#include "offers/piggybank/piggy_bank_config.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The popup "PiggyBankUnlockPopup": announces a piggy bank level, the first time the bank opens and after every
// purchase, and leads to the view popup.
class PiggyBankUnlockPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // Completes when the popup has been pushed, and sends the unlocked event of the active level.
    static Task<> Open();
    // Completes when it has closed and, if the player went on to the view popup from here, when that has too.
    static Task<> OpenAndWaitUntilClosed();

    VIEW_REF(Picture, unlockedPigIcon)
    VIEW_REF(Label, title)
    VIEW_REF(Label, description)
    VIEW_REF(Button, viewButton)

private:
    friend class PiggyBankPopups;

    // The level's picture and texts are in place before the popup is seen.
    Routine BeforeOpeningAnimation() override;
    void CloseablePopupAfterOpeningSetup() override;
    void AfterClosure() override;
    void OnDestroy() override;
};

}  // namespace vellmoor
