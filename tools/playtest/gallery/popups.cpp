#include "content/archives/bundle_resources.h"
#include "content/dlc/i_dlc_service.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "playtest/gallery.h"
#include "quests/tutorial/tutorial_graphics.h"
#include "quests/tutorial/tutorial_sequence.h"
#include "ui/popups/downloading_popup_graphics.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/popups/loading_overlay_graphics.h"
#include "ui/settings/popup_privacy_policy_gdpr_graphics.h"
#include "ui/settings/settings_graphics.h"

using namespace vellmoor;

namespace {

// From the title screen, by its play button.
void ReachCampaign(GameHarness& game) {
    game.OpenMainMenu();
    game.Tap("playButton");
    game.RunUntil([&] { return game.CanTap("startAdventureButton"); }, "the campaign screen");
}

}  // namespace

// The back key on the campaign screen asks whether to leave the game.
GALLERY_SHOT("popup-exit") {
    ReachCampaign(game);
    game.Back();
}

GALLERY_SHOT("popup-info") {
    game.OpenCampaign();
    GenericInfoPopupGraphics::OpenUsingLocationKey("download_error_popup");
}

GALLERY_SHOT("popup-confirmation") {
    game.OpenCampaign();
    ConfirmationPopupGraphics::Open(Localize("cloudsave_delete_account_warning"), {});
}

GALLERY_SHOT("popup-question") {
    game.OpenCampaign();
    GenericYesNoDialogPopupGraphics::Open("cloudsave_delete_account_title", "cloudsave_delete_account_description",
                                          "cloudsave_delete_account_warning", "popup_button_yes", "popup_button_no");
}

GALLERY_SHOT("popup-loading") {
    game.OpenCampaign();
    LoadingOverlayGraphics::Open(Localize("settings_restoring"));
}

GALLERY_SHOT("popup-downloading") {
    game.OpenCampaign();
    Get<IDLCService>()->DeleteAllDownloadedDLCBundles();
    DownloadingPopupGraphics::Open(QString("World5"));
    game.Advance(5);
}

GALLERY_SHOT("popup-settings") {
    ReachCampaign(game);
    game.Tap("settingsButton");
}

// The first start of the game, once it has loaded.
GALLERY_SHOT_BEFORE_BOOT("popup-consent") {
    game.Start();
    game.RunUntil([&] { return game.CanTap("acceptButton"); }, "the consent page");
}

GALLERY_SHOT("popup-consent-from-settings") {
    game.OpenCampaign();
    game.Await(SettingsGraphics::Open());
    PopupPrivacyPolicyGDPRGraphics::Open(true, true);
}

// Over the title screen, where a new player meets it on consenting at the first start, with the whole text shown.
GALLERY_SHOT_BEFORE_BOOT("popup-welcome") {
    game.Start();
    game.RunUntil([&] { return game.CanTap("acceptButton"); }, "the consent page");
    game.Tap("acceptButton");
    game.RunUntil([&] { return game.CanTap("advanceButton"); }, "the welcome");
    game.Tap("advanceButton");
}

// Every page once, although several tutorials share it.
GALLERY_SHOT("tutorial") {
    game.OpenCampaign();
    std::set<QString> saved;
    for (const auto& tutorial : BundleResources::LoadAllAssets<TutorialSequence>("tutorial-config/sequences")) {
        game.Await(TutorialGraphics::Open(tutorial, {}, true));
        for (const auto& page : tutorial->sequence) {
            game.Advance(1);
            if (saved.insert(page->AssetName()).second) GalleryShot::SavePage(game, page->AssetName());
            game.Tap("nextButton");
        }
    }
}
