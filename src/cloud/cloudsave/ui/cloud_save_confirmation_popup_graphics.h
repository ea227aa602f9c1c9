#pragma once

#include "cloud/cloudsave/ui/save_data_graphics.h"
#include "cloud/i_remote_database_service.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The popup "CloudSaveConfirmationPopup": asks once more before the chosen save replaces the other one. Declining,
// by its button, a tap outside or the back key, leads back to the choice.
class CloudSaveConfirmationPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // True only when the player confirmed.
    static Task<bool> Open(Ref<Save> saveData, bool isRemoteSave);

    VIEW_REF(ISaveDataGraphics, saveDataGraphics)
    VIEW_REF(Button, declineButton)
    // What the player is about to lose, which depends on the side chosen.
    VIEW_REF(Label, warningLabel)

private:
    void CloseablePopupAfterOpeningSetup() override;

    Ref<Save> save_;
    bool isRemoteSave_ = false;
    bool playerChoice_ = false;
};

}  // namespace vellmoor
