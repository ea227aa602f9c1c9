/*
 * Works the testers' snapshot menu by taps and checks its two lists, the details of the chosen
 * snapshot, its messages and the folder behind it. The tests share one way in, OpenWithSnapshots,
 * which makes its snapshots through SavedStateService and then has the menu catch up with them.
 * From there a test picks an entry with Choose, presses a button, and compares what the menu says
 * with what the service's folder holds.
 */
#include "core/game_services.h"
#include "qa/saved_state_menu_ui.h"
#include "support/game_test.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

class SavedStateMenu : public GameTest {
protected:
    // A menu over two snapshots on the device and one on the file store, with its first message read.
    SavedStateMenuUI& OpenWithSnapshots() {
        OpenMainMenu();
        SavedStatedQATools::OpenSaveSelectionMenu();
        const Ref<SavedStateService> service = SavedStateService::Instance();
        Await(service->CreateSaveCopy("first"));
        Await(service->CreateSaveCopy("second"));
        Await(service->UploadCurrentSave("shared"));
        Tap("savedStateOk");
        auto& menu = *Find<SavedStateMenuUI>("SavedStateMenuUI");
        // The snapshots came from the service and not from the menu's own buttons, so both lists
        // are read anew: the local one here, the remote one by Refresh.
        menu.RebuildLocalList();
        menu.Refresh();
        // The answer to Refresh comes some frames later, so the test waits until its message can
        // be dismissed before reading it.
        RunUntil([&] { return CanTap("savedStateOk"); });
        EXPECT_EQ(Message(), "Fetch Remote Project Metadata with result True");
        Tap("savedStateOk");
        return menu;
    }

    QString Message() { return Find<Label>("savedStateMessage")->Text(); }

    // Option 0 is the empty choice, so snapshots count from 1: with first.sav and second.sav
    // listed, option 2 is second.sav. Options() leaves the empty choice out, while Value() counts
    // it.
    void Choose(const QString& list, int option) {
        Tap(list + "/opener");
        Tap(QString("%1/option%2").arg(list).arg(option));
    }
};

TEST_F(SavedStateMenu, ShowsOneSnapshotAtATimeFromEitherList) {
    SavedStateMenuUI& menu = OpenWithSnapshots();
    EXPECT_THAT(menu.LocalSavesDropDown()->Options(), ElementsAre("first.sav", "second.sav"));
    EXPECT_THAT(menu.RemoteSavesDropDown()->Options(), ElementsAre("shared"));

    // A choice in the local list reads the folder again: a snapshot made meanwhile joins the list.
    Await(SavedStateService::Instance()->CreateSaveCopy("third"));
    Choose("localSaves", 2);
    EXPECT_THAT(menu.LocalSavesDropDown()->Options(), ElementsAre("first.sav", "second.sav", "third.sav"));
    EXPECT_EQ(menu.LocalSavesDropDown()->Value(), 2);
    // Asserted, because the lines below read through it and it is empty when nothing is chosen.
    ASSERT_TRUE(menu.CurrentSelectedSavedMetadata());
    EXPECT_EQ(menu.CurrentSelectedSavedMetadata()->fileName->Text(), "File Name: second.sav");
    EXPECT_THAT(menu.CurrentSelectedSavedMetadata()->gameVersion->Text().toStdString(),
                testing::StartsWith("File saved using version: "));
    EXPECT_TRUE(CanTap("uploadSnapshot"));

    Choose("remoteSaves", 1);
    EXPECT_EQ(menu.LocalSavesDropDown()->Value(), 0) << "Choosing in one list resets the other";
    EXPECT_EQ(menu.CurrentSelectedSavedMetadata()->fileName->Text(), "File Name: shared");
    EXPECT_FALSE(CanTap("uploadSnapshot")) << "A remote snapshot is not uploaded again";

    // The empty choice drops the details without picking anything from the other list.
    Choose("remoteSaves", 0);
    EXPECT_FALSE(menu.CurrentSelectedSavedMetadata());

    Back();
    Step();
    EXPECT_FALSE(Find("SavedStateMenuUI")) << "The back key closes the menu";
    EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::ExitGamePopup)) << "and only the menu";
}

TEST_F(SavedStateMenu, DeletingALocalSnapshotTakesItOffTheList) {
    SavedStateMenuUI& menu = OpenWithSnapshots();
    Choose("localSaves", 1);
    Tap("deleteSnapshot");
    EXPECT_EQ(Message(), "Are you sure?");
    Tap("confirmationButton");
    EXPECT_EQ(Message(), "Deleted file with name first.sav locally");
    Tap("savedStateOk");
    Step();
    EXPECT_FALSE(menu.CurrentSelectedSavedMetadata());
    EXPECT_THAT(menu.LocalSavesDropDown()->Options(), ElementsAre("second.sav"));
    // The list could lose an entry while the file stayed behind, so the folder is checked as well.
    EXPECT_FALSE(QFile::exists(SavedStateService::Instance()->LocalDirectoryPath() + "/first.sav"));
}

// A name that would leave the snapshots' folder is refused, and the tester is told why.
TEST_F(SavedStateMenu, RefusesATypedNameThatLeavesTheFolder) {
    SavedStateMenuUI& menu = OpenWithSnapshots();
    menu.copySaveName->setProperty("text", "../CloudData");
    Tap("keepCopy");
    RunUntil([&] { return CanTap("savedStateOk"); });
    EXPECT_THAT(Message().toStdString(), testing::HasSubstr("Could not keep a copy"));
    // The refused name adds no entry: the two snapshots of the set-up are still the whole list.
    EXPECT_THAT(menu.LocalSavesDropDown()->Options(), ElementsAre("first.sav", "second.sav"));
}

}  // namespace
}  // namespace vellmoor
