#include "cloud/cloudsave/cloud_save_service.h"

#include "analytics/analytics_event.h"
#include "analytics/i_analytics.h"
#include "cloud/i_authentication_service.h"
#include "cloud/i_cloud_save_ui_manager.h"
#include "cloud/i_remote_database_service.h"
#include "cloud/signin/login_providers.h"
#include "core/constants/game_constants.h"
#include "core/i_internet_connection.h"
#include "core/logging/i_logger.h"
#include "platform/services/preferences.h"

namespace vellmoor {

namespace CloudSaveConstants = GameConstants::CloudSave;

void CloudSaveAnalytics::OfferConflict() {
    SendAnalytics<NamedEvent<CloudSaveConstants::Analytics::CloudSaveConflictOfferedEventName>>();
}

void CloudSaveAnalytics::ChooseSave(const IConflictInfo<Save>& conflictSolution) {
    const Ref<Save> chosen = conflictSolution.Chosen();
    QString side;
    if (chosen && chosen == conflictSolution.Local()) side = "local";
    if (chosen && chosen == conflictSolution.Remote()) side = "remote";
    if (side.isEmpty()) return;
    SendAnalytics<NamedEvent<CloudSaveConstants::Analytics::CloudSaveConflictResolvedEventName>>(
        AnalyticsParameters{{CloudSaveConstants::Analytics::CloudSaveConflictResolvedSaveChosen, side}});
}

namespace {

// The game signs in with the device's games account and nothing else.
Ref<IAuthenticationParameters> GetDefaultParameters() {
    return NullAuthenticationParameters::SharedInstance();
}

}  // namespace

CloudSaveService::CloudSaveService(Ref<IAuthenticationService> authService,
                                   Ref<IRemoteDatabaseService> remoteDatabaseService,
                                   Ref<IInternetConnection> internetConnection, Ref<IAnalytics> pureAnalytics,
                                   Ref<ICloudSaveUiManager> ui)
    : authService_(std::move(authService)),
      remoteDatabaseService_(std::move(remoteDatabaseService)),
      internetConnection_(std::move(internetConnection)),
      pureAnalytics_(std::move(pureAnalytics)),
      ui_(std::move(ui)) {
    authService_->OnLoginStateChanged.Subscribe(this, &CloudSaveService::OnLoginStateChanged);
    OnLoginStateChanged(authService_->LoggedUser());
}

bool CloudSaveService::IsLoggedIn() const {
    return authService_->IsAuthenticated();
}

// Whoever reads the player's id elsewhere (the pause screen, the experiments) sees the signed-in account's.
void CloudSaveService::OnLoginStateChanged(const UserInfo& user) {
    if (!user.IsValid()) return;
    Preferences::SetString(CloudSaveConstants::UserIdKey, user.Id());
    pureAnalytics_->SetUserProperty(CloudSaveConstants::UserProperties::UserId, user.Id());
}

Task<bool> CloudSaveService::Authenticate(bool showSuccessfulnessFeedback, bool, bool automaticRequest) {
    if (!FeatureToggleCloudSave::Enabled()) co_return false;
    if (authService_->IsAuthenticated()) co_return true;
    if (automaticRequest && authService_->HasRequestedLogout()) co_return false;

    if (!co_await internetConnection_->IsInternetCurrentlyAvailable()) {
        if (showSuccessfulnessFeedback) co_await ui_->OnAuthenticationFailed();
        co_return false;
    }
    const bool isSignedIn = co_await Login<PlatformGamesLoginProvider>(*authService_, GetDefaultParameters(), false);
    if (showSuccessfulnessFeedback) {
        co_await (isSignedIn ? ui_->OnAuthenticationSuccess() : ui_->OnAuthenticationFailed());
    }
    co_return isSignedIn;
}

Task<> CloudSaveService::AuthenticateAndCheckForConflicts(bool showSuccessfulnessFeedback, bool isFirstLogin,
                                                          bool automaticRequest) {
    if (!co_await Authenticate(showSuccessfulnessFeedback, false, automaticRequest)) co_return;
    co_await CheckForCloudSaveConflicts(isFirstLogin, showSuccessfulnessFeedback, false);
}

Task<> CloudSaveService::CheckForCloudSaveConflicts(bool isFirstSync, bool lockInteractionDuringSync,
                                                    bool forceDownload) {
    if (!FeatureToggleCloudSave::Enabled()) co_return;
    if (!co_await internetConnection_->IsInternetCurrentlyAvailable()) {
        if (lockInteractionDuringSync) co_await ui_->OnSyncFailed(SaveSyncResult(SaveSyncResultError::NoInternet));
        co_return;
    }

    if (lockInteractionDuringSync) co_await ui_->LockInteraction();
    const Task<SaveConflict> check = remoteDatabaseService_->CheckForSaveConflicts(isFirstSync, forceDownload);
    // However the check ends, the overlay goes and the back key is free again before its error is passed on.
    co_await UntilEnded(check);
    if (lockInteractionDuringSync) co_await ui_->UnlockInteraction();
    isLastCheckBroken_ = check.IsFailed() || check.IsStopped();
    if (IsCloudSaveDamaged() && !isDamageTold_) {
        isDamageTold_ = true;
        TellDamageWhenCalm();
    }
    const SaveConflict conflict = check.Result();
    pendingConflict_ = conflict && conflict->HasConflict() ? conflict : nullptr;
}

Task<> CloudSaveService::TellDamageWhenCalm() {
    co_await ui_->UntilCalm();
    // The player may have replaced it from the settings meanwhile.
    if (IsCloudSaveDamaged()) co_await ui_->OnCloudSaveDamaged();
}

// As the start-up does at the end of loading, except that the game is running now: a cloud save taken here has been
// written under it, so it starts again.
Task<> CloudSaveService::OfferPendingConflictWhenCalm() {
    co_await ui_->UntilCalm();
    // A press of the settings' link button may have settled it meanwhile.
    if (!IsLoggedIn() || !HasPendingConflict()) co_return;
    LogInfo("Offering the save conflict that the check found after loading");
    const SaveConflict solution = co_await TryToResolvePendingConflict();
    if (TakesTheCloudSave(solution)) co_await ui_->OnCloudSaveTaken();
}

bool CloudSaveService::IsCloudSaveDamaged() const {
    return FeatureToggleCloudSave::Enabled() && remoteDatabaseService_->IsCloudCopyDamaged();
}

// The overlay holds the screen while the save goes up, and one replacement at a time runs.
Task<bool> CloudSaveService::ReplaceDamagedCloudSave() {
    if (isReplacing_ || !IsCloudSaveDamaged()) co_return false;
    isReplacing_ = true;
    const auto done = qScopeGuard([this] { isReplacing_ = false; });
    if (!co_await internetConnection_->IsInternetCurrentlyAvailable()) {
        co_await ui_->OnSyncFailed(SaveSyncResult(SaveSyncResultError::NoInternet));
        co_return false;
    }
    co_await ui_->LockInteraction();
    const Task<bool> replaced = remoteDatabaseService_->ReplaceDamagedCloudCopy();
    co_await UntilEnded(replaced);
    co_await ui_->UnlockInteraction();
    // An error of the sync engine reaches the caller once the overlay has gone.
    co_return !replaced.IsStopped() && replaced.Result();
}

Task<SaveConflict> CloudSaveService::TryToResolvePendingConflict() {
    if (!FeatureToggleCloudSave::Enabled()) co_return nullptr;
    const SaveConflict pending = pendingConflict_;
    if (!pending || !pending->HasConflict()) {
        pendingConflict_ = nullptr;
        co_return nullptr;
    }
    if (co_await remoteDatabaseService_->TryAutoResolveConflict(pending)) {
        if (pendingConflict_ == pending) pendingConflict_ = nullptr;
        co_return nullptr;
    }
    // Offered only where the choice can be carried out; until then it stays pending.
    if (!co_await internetConnection_->IsInternetCurrentlyAvailable()) co_return pending;

    co_await EndOfFrame();
    cloudSaveAnalytics_.OfferConflict();
    const SaveConflict solution = co_await ui_->ResolveConflict(pending);
    // The popup went without a choice (the game is quitting): nothing is settled.
    if (!solution || !solution->IsAutoResolvable()) co_return pending;
    cloudSaveAnalytics_.ChooseSave(*solution);
    co_await remoteDatabaseService_->ApplyConflictResolve(solution);
    // A check that ran meanwhile may have found another conflict, which stays.
    if (pendingConflict_ == pending) pendingConflict_ = nullptr;
    co_return solution;
}

void CloudSaveService::UploadLocalSave(int delayBeforeUploadingInSeconds) {
    UploadAfter(delayBeforeUploadingInSeconds);
}

// The sync engine reports a failed upload itself, so nothing of it reaches the screen that asked.
Task<> CloudSaveService::UploadAfter(int delayBeforeUploadingInSeconds) {
    if (!FeatureToggleCloudSave::Enabled() || !authService_->IsAuthenticated() || !MayOverwriteCloudSave()) co_return;
    if (!co_await internetConnection_->IsInternetCurrentlyAvailable()) co_return;
    co_await Seconds(delayBeforeUploadingInSeconds);
    // A check during the wait may have found a conflict.
    if (!authService_->IsAuthenticated() || !MayOverwriteCloudSave()) co_return;
    co_await remoteDatabaseService_->Upload(false);
}

// The account goes; its cloud save is left where it is.
Task<> CloudSaveService::DeleteUser() {
    if (!co_await internetConnection_->IsInternetCurrentlyAvailable()) co_return;
    co_await vellmoor::DeleteUser<PlatformGamesLoginProvider>(*authService_, GetDefaultParameters());
}

}  // namespace vellmoor
