#include "cloud/cloudsave/ui/cloud_save_ui_manager.h"
#include "cloud/cloudsave/ui/conflict_resolver_graphics.h"
#include "cloud/cloudsave/ui/popup_cloud_save_exit_game_graphics.h"
#include "content/localization/i_localization.h"
#include "core/time/epoch.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "support/cloud_saves.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// A player far into the campaign on this device, and a cloud save from another device that got less far but was
// played later, with more gems: the player has to choose.
void OpenConflict(GameHarness& game) {
    ReachCampaign(game);
    const qint64 now = Epoch::Now();
    const auto saves = MakeConflictingSaves(game,
                                            {.startedRuns = 37,
                                             .best = {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 9},
                                             .coins = 12480,
                                             .gems = 85,
                                             .lastPlayed = now - 3 * 3600},
                                            {.startedRuns = 12,
                                             .best = {.ReachedWorld = 2, .ViewedWorld = 2, .ReachedStage = 4},
                                             .coins = 3250,
                                             .gems = 410,
                                             .lastPlayed = now - 600});
    ConflictResolverGraphics::Open(ConflictOf(saves));
    game.RunUntil(
        [&] {
            const auto* local = game.Find<SaveDataGraphics>("localSave");
            const auto* remote = game.Find<SaveDataGraphics>("remoteSave");
            return local && remote && local->IsFilledIn() && remote->IsFilledIn() && game.CanTap("remoteSave/choose");
        },
        "both saves");
    game.Advance(0.5);
}

// What the cloud save tells the player over the settings, from which the player links the games account.
void ShowOverSettings(GameHarness& game, const std::function<void(CloudSaveUiManager&)>& show) {
    ReachCampaign(game);
    game.Tap("settingsButton");
    game.RunUntil([&] { return game.CanTap("SettingsPopup/closeButton"); }, "the settings");
    show(*std::make_shared<CloudSaveUiManager>(Get<ILocalization>()));
    game.RunUntil([&] { return game.CanTap("okButton"); }, "the message");
    game.Advance(0.5);
}

}  // namespace

GALLERY_SHOT("cloud-save-linked") {
    ShowOverSettings(game, [](CloudSaveUiManager& screens) { screens.OnAuthenticationSuccess(); });
}

GALLERY_SHOT("cloud-save-link-failed") {
    ShowOverSettings(game, [](CloudSaveUiManager& screens) { screens.OnAuthenticationFailed(); });
}

GALLERY_SHOT("cloud-save-offline") {
    ShowOverSettings(game, [](CloudSaveUiManager& screens) {
        screens.OnSyncFailed(SaveSyncResult(SaveSyncResultError::NoInternet));
    });
}

// The settings' sign-out asks first.
GALLERY_SHOT("cloud-save-logout-question") {
    ReachCampaign(game);
    GenericYesNoDialogPopupGraphics::Open("cloudsave_logout_title", "cloudsave_logout_description",
                                          "cloudsave_logout_warning", "popup_button_yes", "popup_button_no");
    game.RunUntil([&] { return game.CanTap("confirmationButton"); }, "the question");
    game.Advance(0.5);
}

GALLERY_SHOT("cloud-save-logout-failed") {
    ReachCampaign(game);
    GenericInfoPopupGraphics::OpenUsingLocationKey("cloudsave_logout_failed_title");
    game.RunUntil([&] { return game.CanTap("okButton"); }, "the message");
    game.Advance(0.5);
}

// At start-up, or after linking the games account from the settings, the two saves disagree.
GALLERY_SHOT("cloud-save-conflict") {
    OpenConflict(game);
}

// The player chose the cloud's save and is asked once more, as it would replace this device's progress.
GALLERY_SHOT("cloud-save-confirmation") {
    OpenConflict(game);
    game.Tap("remoteSave/choose");
    game.RunUntil([&] { return game.CanTap("chosenSave/choose"); }, "the confirmation");
    game.Advance(0.5);
}

// The cloud save has replaced this device's while the game ran, so it starts again.
GALLERY_SHOT("cloud-save-restart") {
    ReachCampaign(game);
    PopupCloudSaveExitGameGraphics::Open();
    game.RunUntil([&] { return game.CanTap("restartButton"); }, "the restart screen");
    game.Advance(0.5);
}

}  // namespace vellmoor
