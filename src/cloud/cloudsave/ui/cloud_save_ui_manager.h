/*
 * Carries the cloud save service's messages, overlay and choices to the player. LockInteraction
 * opens an overlay that stays until UnlockInteraction closes it, so a caller has to pair the two,
 * and UntilCalm is awaited before a popup nobody asked for.
 */
#pragma once

#include "cloud/i_cloud_save_ui_manager.h"

namespace vellmoor {

class ILocalization;

// The messages and popups of the cloud save, in the player's language.
class CloudSaveUiManager : public ICloudSaveUiManager {
public:
    explicit CloudSaveUiManager(Ref<ILocalization> localization) : localization_(std::move(localization)) {}

    Task<> OnAuthenticationSuccess() override;
    Task<> OnAuthenticationFailed() override;
    Task<> LockInteraction() override;
    Task<> UnlockInteraction() override;
    Task<SaveConflict> ResolveConflict(SaveConflict conflictInfo) override;
    Task<> OnSyncFailed(SaveSyncResult result) override;
    Task<> UntilCalm() override;
    Task<> OnCloudSaveDamaged() override;
    Task<> OnCloudSaveTaken() override;

private:
    Ref<ILocalization> localization_;
};

}  // namespace vellmoor
