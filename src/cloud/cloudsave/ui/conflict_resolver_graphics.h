#pragma once

#include "cloud/cloudsave/ui/save_data_graphics.h"
#include "cloud/i_remote_database_service.h"
#include "storage/i_cloud_save_service.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The popup "CloudSaveConflictPopup": the save on this device and the one in the cloud side by side, for the player
// to keep one. It cannot be dismissed: the back key offers to quit the game instead.
class ConflictResolverGraphics : public PopupGraphics {
    Q_OBJECT

public:
    // Answers the settled conflict that keeps the save the player chose and confirmed. A popup that is taken away
    // before the player has chosen (the game quits) answers the conflict as it came, still unsettled.
    static Task<SaveConflict> Open(SaveConflict conflict);

    VIEW_REF(ISaveDataGraphics, remoteSaveHolder)
    VIEW_REF(ISaveDataGraphics, localSaveHolder)

private:
    void PostOpenAnimationSetup() override;
    void Cleanup() override;

    Task<> Choose(Ref<Save> chosen);

    SaveConflict conflictInfo_;
    SaveConflict chosenResolution_;
    bool isChoosing_ = false;
};

}  // namespace vellmoor
