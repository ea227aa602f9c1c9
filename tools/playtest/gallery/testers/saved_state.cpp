#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "qa/saved_state_menu_ui.h"

using namespace vellmoor;

// The testers' saved-state menu over the campaign screen, with snapshots kept on the device and on the file store:
// the list of those on the device, a snapshot's details, the question before one is deleted and the word after.
GALLERY_SHOT("qa-saved-state") {
    ReachCampaign(game);
    SavedStatedQATools::OpenSaveSelectionMenu();
    game.Tap("savedStateOk");
    const Ref<SavedStateService> service = SavedStateService::Instance();
    for (const QString name : {"before the boss", "world 2, fresh", "witch unlocked"}) {
        game.Await(service->CreateSaveCopy(name));
    }
    game.Await(service->UploadCurrentSave("nightly build 14"));
    game.Await(service->UploadCurrentSave("all heroes"));
    Destroy(game.Find("SavedStateMenuUI"));
    game.Step();

    SavedStatedQATools::OpenSaveSelectionMenu();
    game.Tap("savedStateOk");
    game.Find("copyName/input")->setProperty("text", "after the shop");
    game.Tap("localSaves/opener");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "list");
    game.Tap("localSaves/option1");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "details");
    game.Tap("deleteSnapshot");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "confirm");
    game.Tap("confirmationButton");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "deleted");
}
