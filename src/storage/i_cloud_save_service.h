#pragma once

#include <cstdint>

#include "platform/async/task.h"

namespace vellmoor {

// One side of a sync and what the engine reports about two of them; the sync engine defines both.
class Save;
template <class T>
class IConflictInfo;

// The conflict between the local and the cloud save, a settled one (which of the two to keep), or null: nothing to do.
using SaveConflict = Ref<IConflictInfo<Save>>;

enum class SaveSyncResultError : std::int32_t { None = 0, NoInternet = 1 };

// Why a sync the player asked for could not run, for the screens to tell.
struct SaveSyncResult {
    explicit SaveSyncResult(SaveSyncResultError error) : Error(error) {}

    SaveSyncResultError Error;
};

// Keeps the synced database in step with the copy under the player's account: signs in with the games account,
// compares the two saves, keeps a conflict until it is settled by rule or by the player, and uploads after changes.
class ICloudSaveService : public Service {
public:
    // Signed in to an account that is not anonymous.
    virtual bool IsLoggedIn() const = 0;
    // A conflict check found a conflict that is not settled yet.
    virtual bool HasPendingConflict() const = 0;

    // showSuccessfulnessFeedback: the player asked and sees the outcome (and, in the check that follows, the loading
    // overlay and the no-internet message). isFirstLogin: the check compares the save as it stood at start. An
    // automaticRequest is skipped when the player had logged out.
    virtual Task<bool> Authenticate(bool showSuccessfulnessFeedback, bool isFirstLogin, bool automaticRequest) = 0;
    // Leaves a found conflict pending; a check that cannot run leaves the pending one as it was. Errors of the sync
    // engine reach the caller, after the overlay of a locked check has gone.
    virtual Task<> CheckForCloudSaveConflicts(bool isFirstSync, bool lockInteractionDuringSync, bool forceDownload) = 0;
    // Null when nothing was to be done or the rules settled it; the pending conflict itself when it cannot be offered
    // now (offline); otherwise the player's choice, already applied. A choice of the cloud save has replaced the local
    // databases under the running game.
    virtual Task<SaveConflict> TryToResolvePendingConflict() = 0;
    // Returns at once; after the delay in game seconds the sync engine uploads, with its own spacing. Does nothing
    // while signed out, offline, or while a conflict waits for the player's choice. Upload errors are only logged.
    virtual void UploadLocalSave(int delayBeforeUploadingInSeconds) = 0;
    // Deletes the account, not its cloud save; offline, nothing happens.
    virtual Task<> DeleteUser() = 0;
    virtual Task<> AuthenticateAndCheckForConflicts(bool showSuccessfulnessFeedback, bool isFirstLogin,
                                                    bool automaticRequest) = 0;
    // For a check that answered after start-up stopped waiting for it: once the game is at rest, on the main menu or
    // the campaign screen with no popup and no change of screen under way, offers the conflict it found, as start-up
    // would have. A cloud save taken then has replaced the local one under the running game, which starts again.
    virtual Task<> OfferPendingConflictWhenCalm() = 0;

    // The last check of this account found its cloud save damaged: nothing is uploaded until the player replaces it.
    virtual bool IsCloudSaveDamaged() const = 0;
    // Puts this device's save in place of the damaged cloud save, with the upload that keeping this device's save in a
    // conflict makes. False when there was none to replace, or the upload did not go through: the cloud save is then
    // as it was, and still told as damaged.
    virtual Task<bool> ReplaceDamagedCloudSave() = 0;
};

// The switch of the whole cloud save. Read once, from the preferences: on unless "kDevCloudSaveEnabled" says "false".
class FeatureToggleCloudSave {
public:
    static constexpr auto kDevCloudSaveEnabled = "kDevCloudSaveEnabled";

    static bool Enabled();
};

}  // namespace vellmoor
