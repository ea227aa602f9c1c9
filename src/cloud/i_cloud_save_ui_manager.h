#pragma once

#include "platform/async/task.h"
#include "storage/i_cloud_save_service.h"

namespace vellmoor {

// What the player sees of the cloud save while it works: the sign-in messages, the loading overlay of a sync, the
// no-internet message, and the two popups with which the player settles a conflict between the local and the cloud
// save.
class ICloudSaveUiManager : public Service {
public:
    // Tells the player the account is linked; ends once the player has closed the message.
    virtual Task<> OnAuthenticationSuccess() = 0;
    // Tells the player the link failed; ends as soon as the message shows.
    virtual Task<> OnAuthenticationFailed() = 0;
    // The loading overlay over the screen, back key locked; pair it with UnlockInteraction.
    virtual Task<> LockInteraction() = 0;
    virtual Task<> UnlockInteraction() = 0;
    // Shows both saves side by side and answers the settled conflict that keeps the one the player confirmed.
    virtual Task<SaveConflict> ResolveConflict(SaveConflict conflictInfo) = 0;
    // Only a missing connection is told to the player; it ends as soon as the message shows.
    virtual Task<> OnSyncFailed(SaveSyncResult result) = 0;
    // Ends once the game is at rest: the main menu or the campaign screen, with no popup and no change of screen under
    // way.
    virtual Task<> UntilCalm() = 0;
    // Tells the player that the cloud save cannot be read and that uploads are off, and where to replace it.
    virtual Task<> OnCloudSaveDamaged() = 0;
    // The cloud save has replaced the local databases under the running game: the screen that starts it again.
    virtual Task<> OnCloudSaveTaken() = 0;
};

}  // namespace vellmoor
