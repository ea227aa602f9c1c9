#pragma once

#include "storage/i_cloud_save_service.h"

namespace vellmoor {

class IAnalytics;
class IAuthenticationService;
class ICloudSaveUiManager;
class IInternetConnection;
class IRemoteDatabaseService;
struct UserInfo;

// Reports which conflicts the player was shown, and which save they kept.
class CloudSaveAnalytics {
public:
    void OfferConflict();
    void ChooseSave(const IConflictInfo<Save>& conflictSolution);
};

class CloudSaveService : public ICloudSaveService {
public:
    CloudSaveService(Ref<IAuthenticationService> authService, Ref<IRemoteDatabaseService> remoteDatabaseService,
                     Ref<IInternetConnection> internetConnection, Ref<IAnalytics> pureAnalytics,
                     Ref<ICloudSaveUiManager> ui);

    bool IsLoggedIn() const override;
    bool HasPendingConflict() const override { return pendingConflict_ != nullptr; }
    Task<bool> Authenticate(bool showSuccessfulnessFeedback, bool isFirstLogin, bool automaticRequest) override;
    Task<> CheckForCloudSaveConflicts(bool isFirstSync, bool lockInteractionDuringSync, bool forceDownload) override;
    Task<SaveConflict> TryToResolvePendingConflict() override;
    void UploadLocalSave(int delayBeforeUploadingInSeconds) override;
    Task<> DeleteUser() override;
    Task<> AuthenticateAndCheckForConflicts(bool showSuccessfulnessFeedback, bool isFirstLogin,
                                            bool automaticRequest) override;
    Task<> OfferPendingConflictWhenCalm() override;
    bool IsCloudSaveDamaged() const override;
    Task<bool> ReplaceDamagedCloudSave() override;

private:
    void OnLoginStateChanged(const UserInfo& user);
    Task<> UploadAfter(int delayBeforeUploadingInSeconds);
    // Once in a run of the game, on the first calm screen after a check found the cloud save damaged.
    Task<> TellDamageWhenCalm();
    // While a conflict is pending, or the last check broke off, the cloud copy may hold progress that the local save
    // lacks: an upload would overwrite it without the player's choice.
    bool MayOverwriteCloudSave() const { return !pendingConflict_ && !isLastCheckBroken_; }

    Ref<IAuthenticationService> authService_;
    Ref<IRemoteDatabaseService> remoteDatabaseService_;
    Ref<IInternetConnection> internetConnection_;
    Ref<IAnalytics> pureAnalytics_;
    Ref<ICloudSaveUiManager> ui_;
    CloudSaveAnalytics cloudSaveAnalytics_;
    SaveConflict pendingConflict_;
    bool isLastCheckBroken_ = false;
    bool isDamageTold_ = false;
    bool isReplacing_ = false;
};

}  // namespace vellmoor
