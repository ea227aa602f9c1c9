/*
 * Drives the downloading of game content through the booted game: a check of a world or a hero
 * starts downloads, popups report them, and the task given back tells whether play may go on. Each
 * test sets how the network and the file store behave, asks the content service, taps through the
 * popups and then reads the service's state, the log or the sent events. A task that waits for a
 * popup's answer is started first and awaited after the tap, since awaiting it earlier would hold
 * up the test.
 */
#include "content/dlc/i_dlc_fetcher.h"
#include "content/dlc/i_dlc_service.h"
#include "content/localization/i_localization.h"
#include "core/constants/remote_bundles.h"
#include "core/game_services.h"
#include "platform/services/outside_services.h"
#include "platform/text/label.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "ui/popups/downloading_popup_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

class DownloadService : public GameTest {
protected:
    DownloadService() { Boot(); }

    static Ref<IDLCService> Content() { return Get<IDLCService>(); }
    void AwaitPopup(const QString& name) {
        // The name serves twice, as the popup to look for and as the description of what is being
        // waited for.
        RunUntil([&] { return Get<IScreenFlowController>()->IsPopupOpen(name); }, name);
    }
};

TEST_F(DownloadService, AWorldIsDownloadedBehindThePopupOnce) {
    EXPECT_TRUE(Await(Content()->VerifyIfCanStartWorld(1)));
    const Task<bool> canStart = Content()->VerifyIfCanStartWorld(3);
    AwaitPopup("DownloadingPopup");
    EXPECT_TRUE(Await(canStart));
    EXPECT_TRUE(Archives::Exists("sounds/clips/bgmworld3/BGMWorld3Song1"));
    // The list form asks for all its bundles at once. World 3 has just arrived, so the answer is
    // false because of World2, which shows that a check of world 3 fetches no earlier world.
    EXPECT_FALSE(Content()->IsBundleDownloaded(QStringList{"World3", "World2"}));
    EXPECT_TRUE(Content()->VerifyIfCanStartWorld(3).IsCompleted());
    // The list counts from 0, so index 2 is world 3. One event is expected for each of its
    // archives, and the repeated check above must add none.
    EXPECT_EQ(SentEvents("hv_dlc_content_download").size(), RemoteWorldBundles()[2].BundleNames.size());
}

TEST_F(DownloadService, ThePlayerIsToldOfNoConnectionAndOfAFailureAndCanTryAgain) {
    const auto expectRefusal = [&] {
        const Task<bool> available = Content()->IsCharacterContentAvailable(Character::Witch);
        AwaitPopup("GenericInfoPopup");
        Tap("okButton");
        // The refusal is read after the tap, and time then passes so that the popup of this round
        // is not mistaken for that of the next.
        EXPECT_FALSE(Await(available));
        Advance(1);
    };
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    // The Swordsman is available even with no network, so the refusal that follows is owed to the
    // Witch's content and not to being offline as such.
    EXPECT_TRUE(Await(Content()->IsCharacterContentAvailable(Character::Swordsman)));
    expectRefusal();
    EXPECT_FALSE(Content()->IsDownloadingSomething());

    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Working);
    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Failure);
    expectRefusal();
    EXPECT_TRUE(Content()->HasErrorInAnyBundle());
    // This check succeeds while the store still fails, and it also takes down the error flag that
    // the refused download raised.
    EXPECT_TRUE(Await(Content()->VerifyIfCanStartWorld(1))) << "It is built in";
    EXPECT_FALSE(Content()->HasErrorInAnyBundle()) << "The failure no longer stands in the way of a later check";
    ExpectError("FileStore|No data came|Could not fetch asset bundle");

    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Working);
    EXPECT_TRUE(Await(Content()->IsCharacterContentAvailable(Character::Witch)));
}

// The downloads that the popup shows, whether for one world or for everything, fail under the downloads' tag: the
// popup has told the player, and no failure is left unhandled.
TEST_F(DownloadService, ADownloadFromThePopupThatFailsIsLoggedAsADownloadFailure) {
    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Failure);
    ExpectError("FileStore|No data came|Could not fetch asset bundle");
    const Task<bool> canStart = Content()->VerifyIfCanStartWorld(3);
    AwaitPopup("GenericInfoPopup");
    Tap("okButton");
    EXPECT_FALSE(Await(canStart));
    Advance(1);

    Content()->ClearDownloadingBundles();
    // Unlike the check of one world, this task ends before the popup is answered, so it can be
    // awaited first.
    Await(Content()->DownloadAllDLCBundles());
    AwaitPopup("GenericInfoPopup");
    Tap("okButton");
    Advance(1);

    const QStringList failures = Logged("Could not fetch asset bundle");
    // The loop below would pass on an empty list, so a failure for world 3 must be found first.
    EXPECT_FALSE(failures.filter("world3").isEmpty());
    for (const QString& failure : failures) EXPECT_TRUE(failure.startsWith("[DLC]")) << qPrintable(failure);
    EXPECT_THAT(Logged("Unhandled failure"), testing::IsEmpty());
}

// In the frames the failed download's popup takes to go, the player may choose another screen: the word of the
// failure waits for the change and shows over the new screen, whether the change came once the popup had gone or took
// the popup down as it closed.
TEST_F(DownloadService, TheWordOfAFailedDownloadWaitsOutAChangeOfScreen) {
    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Failure);
    ExpectError("FileStore|No data came|Could not fetch asset bundle");
    const auto flow = Get<IScreenFlowController>();
    for (const bool isMidClose : {false, true}) {
        SCOPED_TRACE(isMidClose ? "mid-close" : "once gone");
        // The wait for the failure below looks at a flag, so a flag left from the first round
        // would end that wait too early.
        Content()->ClearDownloadingBundles();
        const Task<bool> canStart = Content()->VerifyIfCanStartWorld(3);
        AwaitPopup("DownloadingPopup");
        RunUntil([] { return Content()->HasErrorInAnyBundle(); }, "the failure");
        if (isMidClose) {
            RunUntil(
                [&] {
                    const auto popups = FindAll<DownloadingPopupGraphics>();
                    // The popup may not be found in a given frame, so the list is checked before
                    // its front is read.
                    return !popups.empty() && popups.front()->IsClosing();
                },
                "the popup to close");
            // Without this the round could pass with the popup already gone, and would then repeat
            // the first round.
            ASSERT_TRUE(flow->IsPopupOpen("DownloadingPopup"));
        } else {
            RunUntil([&] { return !flow->IsPopupOpen("DownloadingPopup"); }, "the popup to go");
        }
        // Each round pushes a different screen. After the first round the store is the current
        // one, so pushing it again would be no change.
        const QString screen = isMidClose ? Screens::InventoryScene : Screens::StoreScene;
        const Task<> change = flow->PushScreen(screen);
        // Both tasks end before OK is tapped; the word of the failure is still on show when its
        // text is compared.
        EXPECT_FALSE(Await(canStart));
        Await(change);
        RunUntil([&] { return Find<Label>("infoText") != nullptr; }, "the word of the failure");
        EXPECT_EQ(flow->GetCurrentScreenName(), screen);
        EXPECT_EQ(Find<Label>("infoText")->Text(), Localize("download_error_popup"));
        Tap("okButton");
        Advance(1);
        EXPECT_EQ(flow->GetPopupCount(), 0);
    }
}

TEST_F(DownloadService, EarlierWorldsAndTheRunsWorldAreToppedUpInTheBackground) {
    // A best run that reached world 3 calls for the worlds before it, 1 and 2, while the current
    // run in world 4 calls for world 4 itself. World 3 and world 5 are left out.
    Await(Get<IProgressionManager>()->UpdateRunHighscore(Character::Swordsman, {.ReachedWorld = 3}));
    Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).CurrentRunWorld = 4;
    Content()->VerifyIfReachedWorldIsDownloaded();
    Content()->VerifyIfNextWorldIsDownloaded();
    RunUntil([] { return Content()->IsBundleDownloaded(QStringList{"World1", "World2", "World4"}); });
    // Extra time for an unwanted download to show itself before its absence is checked.
    Advance(2);
    EXPECT_FALSE(Content()->IsBundleDownloaded(QString("World3")));
    EXPECT_FALSE(Content()->IsBundleDownloaded(QString("World5")));
}

TEST_F(DownloadService, AHeroRequestFetchesOneArchiveAndTheResetHappensOnce) {
    // Uses up the pending reset while nothing is downloaded. The same call after the downloads
    // must then leave them in place, whereas ResetDlc removes them whenever it is called.
    DlcResetter::CheckForPendingReset(*Content());
    // One request is made per archive, and each archive must still be absent when its turn comes,
    // so a request that fetched two would fail the next pass. This relies on the first entry of
    // the list being the Witch's.
    for (const QString& archive : RemoteCharacters().front().BundleNames) {
        EXPECT_FALSE(Get<IDLCFetcher>()->IsBundleDownloaded(archive));
        Await(Content()->RequestCharacterDownloadReceiveTask(Character::Witch));
    }
    DlcResetter::CheckForPendingReset(*Content());
    EXPECT_TRUE(Content()->IsBundleDownloaded(Character::Witch));
    DlcResetter::ResetDlc(*Content());
    EXPECT_FALSE(Content()->IsBundleDownloaded(Character::Witch));
}

}  // namespace
}  // namespace vellmoor
