#include "cloud/cloudsave/ui/cloud_save_confirmation_popup_graphics.h"

#include "cloud/cloudsave/ui/save_data_graphics.h"

namespace vellmoor {

Task<bool> CloudSaveConfirmationPopupGraphics::Open(Ref<Save> saveData, bool isRemoteSave) {
    return Ask(Screens::CloudSaveConfirmationPopup, &CloudSaveConfirmationPopupGraphics::playerChoice_, false,
               [=](CloudSaveConfirmationPopupGraphics& popup) {
                   popup.save_ = saveData;
                   popup.isRemoteSave_ = isRemoteSave;
                   popup.warningLabel->SetKey(isRemoteSave ? "cloudsave_confirm_cloud_warning"
                                                           : "cloudsave_confirm_local_warning");
               });
}

// The decline button and the back key close the popup as its close buttons, so the answer stays no.
void CloudSaveConfirmationPopupGraphics::CloseablePopupAfterOpeningSetup() {
    saveDataGraphics->Setup(
        save_,
        [this] {
            if (IsClosing()) return;
            playerChoice_ = true;
            Close();
        },
        isRemoteSave_);
}

REGISTER_QML_TYPES(CloudSaveConfirmationPopupGraphics);

}  // namespace vellmoor
