/*
 * Checks how screens and popups are stacked, closed and torn down, and that the back key, touch
 * blocks and scene archives are released along the way. Most tests start from the fixture's
 * screen, act through the flow controller or by tapping, and end with ExpectIdle, which fails if a
 * popup, touch block or back key lock has been left behind. Since a change of screen takes several
 * frames, many tests act in the middle of one, when another change is refused.
 */
#include "content/archives/bundle_resources.h"
#include "flow_test.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "platform/assets/rasters.h"
#include "platform/async/time.h"
#include "platform/scene/placement.h"
#include "platform/scene/scenes.h"
#include "platform/system/application.h"
#include "platform/system/diagnostics.h"
#include "platform/text/label.h"
#include "support/player/player.h"
#include "support/sent_events.h"
#include "ui/popups/downloading_popup_graphics.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/popups/loading_overlay_graphics.h"
#include "ui/screen_flow/scene_stack_manager.h"
#include "ui/screen_flow/screen_transitions.h"

namespace vellmoor {
namespace {

using ScreenFlow = FlowTest;
using Popup = FlowTest;
using TouchBlocker = FlowTest;
using Fades = GameTest;

Task<bool> AskQuestion() {
    return GenericYesNoDialogPopupGraphics::Open("popup_exit_title", "popup_exit_description", "", "popup_button_yes",
                                                 "popup_button_no");
}

TEST_F(ScreenFlow, TheOldScreenAndItsPopupsAreGoneBeforeTheNewOneIsCreated) {
    Await(GenericInfoPopupGraphics::Open("Hello"));
    // These references keep the old roots at hand, so that the callback can still ask whether they
    // were destroyed.
    const std::vector<Ref<QQuickItem>> old = Scenes::Roots();
    bool wereGone = false;
    const Task<> push = flow->PushScreen("Second", [&](QQuickItem&) {
        wereGone = std::ranges::all_of(old, [](const auto& root) { return IsDestroyed(root.get()); });
    });

    ExpectError("Trying to call (PushScreen|PushPopup|PopTopPopup|PopScreen) while in Transition");
    // The refusals are read with Result and not awaited: each task has already failed when it is
    // returned, while the first push is still under way.
    EXPECT_THROW(flow->PushScreen("First").Result(), Error);
    EXPECT_THROW(flow->PushPopup(Screens::ExitGamePopup).Result(), Error);
    EXPECT_THROW(flow->PopTopPopup().Result(), Error);
    EXPECT_THROW(flow->ReloadScreen().Result(), Error);
    EXPECT_THROW(MainMenuGraphics::Open().Result(), Error);
    Await(push);

    EXPECT_TRUE(wereGone);
    EXPECT_EQ(flow->GetCurrentScreenName(), "Second");
    EXPECT_TRUE(flow->GetTopPopupName().isNull());
    ExpectIdle();
    // Both screens use the same scene, so a single entry shows that the old copy was unloaded.
    EXPECT_EQ(Scenes::Loaded(), QStringList{"EmptyTransition"});
}

TEST_F(ScreenFlow, OnlyAReloadRebuildsTheCurrentScreenAndFailedPushesChangeNothing) {
    const Ref<QQuickItem> root = Scenes::Roots().front();
    int pushes = 0;
    flow->OnScreenPush.Subscribe(life, [&] { ++pushes; });
    ExpectError("Screen config for key: \\[Nowhere\\] not found|non-popup screen");
    EXPECT_FALSE(flow->HasScreen("Nowhere"));
    EXPECT_THROW(Await(flow->PushScreen("Nowhere")), Error);
    EXPECT_THROW(Await(flow->PushPopup("Second")), Error);
    EXPECT_THROW(Await(flow->PushPopup("Broken")), Error);
    EXPECT_THROW(Await(flow->PopTopPopup()), Error);
    // Pushing the screen that is already current completes without rebuilding it, so its root
    // lives on and no push is reported. The reload below gives the only one counted.
    Await(flow->PushScreen("First"));
    EXPECT_FALSE(IsDestroyed(root.get()));

    Await(flow->ReloadScreen());
    EXPECT_TRUE(IsDestroyed(root.get()));
    EXPECT_EQ(pushes, 1);
    ExpectIdle();
}

TEST_F(ScreenFlow, RemovingOneCopyOfAStackedPopupKeepsTheOther) {
    Await(GenericInfoPopupGraphics::Open("lower"));
    Await(ConfirmationPopupGraphics::Open("between", {}));
    // The text holds a backslash and an n, which the popup turns into a line break.
    Await(GenericInfoPopupGraphics::Open("up\\nper"));
    EXPECT_EQ(Find<Label>("infoText")->Text(), "up\nper");
    // Positions count from the bottom of the stack, so 2 is the upper copy.
    Await(flow->RemovePopupAtIndex(2));
    EXPECT_EQ(Popups(), "GenericInfoPopup ConfirmationPopup");
    EXPECT_EQ(Find<Label>("infoText")->Text(), "lower");
}

TEST_F(ScreenFlow, RemovingAPopupByNameTakesTheLowestCopyQuietlyAndMissesNothingElse) {
    int pops = 0;
    flow->OnPopupPop.Subscribe(life, [&] { ++pops; });
    Await(GenericInfoPopupGraphics::Open("lower"));
    Await(ConfirmationPopupGraphics::Open("between", {}));
    Await(GenericInfoPopupGraphics::Open("upper"));
    // A name that is not on the stack is no error: the task completes and the stack stays as it
    // was.
    Await(flow->RemovePopup("Nowhere"));
    EXPECT_EQ(Popups(), "GenericInfoPopup ConfirmationPopup GenericInfoPopup");
    Await(flow->RemovePopup("GenericInfoPopup"));
    EXPECT_EQ(Popups(), "ConfirmationPopup GenericInfoPopup");
    EXPECT_EQ(Find<Label>("infoText")->Text(), "upper");
    // Removal by name does not raise the pop event, so listeners cannot rely on that event to see
    // every popup go.
    EXPECT_EQ(pops, 0);
}

// An archive stays loaded while any open scene needs it. With two copies of Scroll open, closing
// one leaves both archives loaded; closing the second leaves only that of Map, which goes when the
// screen is replaced.
TEST_F(ScreenFlow, AScenesArchiveIsLoadedForAsLongAsItIsOpen) {
    for (const QString name : {"Map", "Scroll"}) {
        Archives::Provide(name, {{"note.txt", "Here be dragons"}});
        const auto config = std::make_shared<StackableScreenConfig>();
        config->ScreenName = name;
        config->Scenes = {{"EmptyTransition", name}};
        // Scroll alone is a popup, and it may be stacked over itself, which the two pushes in a
        // row below need.
        config->IsPopup = config->AllowStackOverSelf = name == "Scroll";
        flow->RegisterScreen(config);
    }
    const auto loaded = [] {
        // The two answers are added as numbers, giving how many of the archives are loaded, from 0
        // to 2.
        return BundleResources::IsBundleLoaded("Map") + BundleResources::IsBundleLoaded("Scroll");
    };
    Await(flow->PushScreen("Map"));
    Await(flow->PushPopup("Scroll"));
    Await(flow->PushPopup("Scroll"));
    Await(flow->PopTopPopup());
    EXPECT_EQ(loaded(), 2);
    Await(flow->PopTopPopup());
    EXPECT_EQ(loaded(), 1);
    Await(flow->PushScreen("Second"));
    EXPECT_EQ(loaded(), 0);
}

// A popup goes above whatever is highest when it opens, not to a fixed height. The first must
// cover a button lifted to 800, and the second must cover the first popup's own button, lifted to
// 900.
TEST_F(ScreenFlow, ALaterPopupCoversEarlierOnesAndWhateverWasLifted) {
    const auto lifted = Instantiate<Button>("TextButton", Scenes::Roots().front().get());
    lifted->OnClick.Subscribe(life, [] {});
    SetSortingOrder(lifted.get(), 800);
    ASSERT_TRUE(ReachablePoint(lifted.get()));
    Await(ConfirmationPopupGraphics::Open("Sure?", {}));
    Settle();
    EXPECT_FALSE(ReachablePoint(lifted.get()));

    SetSortingOrder(Find("confirmationButton"), 900);
    Await(GenericInfoPopupGraphics::Open("Hello"));
    Settle();
    EXPECT_FALSE(CanTap("confirmationButton"));
    EXPECT_TRUE(CanTap("okButton"));
}

TEST_F(ScreenFlow, TheBackKeyRunsTheNewestLivingActionAndLocksAreCounted) {
    QString ran;
    Lifetime newer;
    flow->PushBackButtonAction(life, [&] { ran += "old "; });
    flow->PushBackButtonAction(newer, [&] { ran += "new "; });
    // Game time stands still from here on, so the back key and its delay must work in a pause too.
    Time::SetScale(0);
    Back();
    PressBack();
    EXPECT_EQ(ran, "new ") << "The second press falls into the delay";

    // Two locks need two unlocks: after the first unlock the key is still locked and the press
    // runs nothing.
    flow->LockBackButton(life);
    flow->LockBackButton(life);
    flow->UnlockBackButton(life);
    PressBack();
    flow->UnlockBackButton(life);
    flow->LockBackButton(newer);
    // The end of a lifetime takes both its lock and its action with it, so the next press reaches
    // the older action.
    newer.End();
    PressBack();
    EXPECT_EQ(ran, "new old ");
}

// Popups count as screens, and closing one counts as a return to the screen below. The path is
// First, Second, popup, Second, so First has dropped out of the three that are kept.
TEST_F(ScreenFlow, AnalyticsKnowsTheLastThreeScreens) {
    Await(flow->PushScreen("Second"));
    Await(GenericInfoPopupGraphics::Open("Hello"));
    Tap("okButton");
    Settle();
    EXPECT_EQ(SentUserProperty("screen_current"), "Second");
    EXPECT_EQ(SentUserProperty("screen_previous1"), "GenericInfoPopup");
    EXPECT_EQ(SentUserProperty("screen_previous2"), "Second");
}

// The fade to ink covers the screen that leaves, for as long as ScreenFade.qml fades. The first screen after loading
// has none to cover, and is made at once.
TEST_F(Fades, TheFirstScreenComesAtOnceAndEveryLaterOneAfterItsFade) {
    constexpr double kFadeSeconds = 0.13;
    Boot();
    const auto flow = std::dynamic_pointer_cast<ScreenFlowController>(Get<IScreenFlowController>());
    for (const char* name : {"First", "Second"}) {
        const auto config = std::make_shared<StackableScreenConfig>();
        config->ScreenName = name;
        config->Scenes = {{"EmptyTransition"}};
        flow->RegisterScreen(config);
    }
    const auto secondsToMake = [&](const QString& screen) {
        const double asked = Time::RealNow();
        double made = 0;
        // The callback runs when the new screen is made, so the time is taken there and not at the
        // end of the whole change.
        Await(flow->PushScreen(screen, [&](QQuickItem&) { made = Time::RealNow(); }));
        return made - asked;
    };
    const double first = secondsToMake("First");
    EXPECT_LT(first, kFadeSeconds);
    // Making a screen takes time of its own. Subtracting the first screen's time leaves the fade,
    // to within one frame.
    EXPECT_NEAR(secondsToMake("Second") - first, kFadeSeconds, kFrameSeconds);
}

TEST_F(ScreenFlow, TheEmptyTransitionMayPushAgainAndACurtainCoversTheScreenAtFirst) {
    // The callback may push without being refused as a push in the middle of a transition.
    Await(EmptyTransitionGraphics::OpenThenCall([&] { flow->PushScreen("Second"); }));
    Settle();
    EXPECT_EQ(flow->GetCurrentScreenName(), "Second");

    const auto curtain = Instantiate<ScreenTransitionAnimator>("ScreenCurtain", Scenes::Roots().front().get());
    // The cloth is still there after 0.4 seconds and gone after 0.6, so these steps must change
    // along with the curtain's duration.
    Advance(0.4);
    EXPECT_TRUE(Find("cloth"));
    Advance(0.2);
    EXPECT_FALSE(Find("cloth"));
    curtain->CloseCurtain();
    Settle();
    EXPECT_TRUE(Find("cloth"));
}

// Once a new screen has been drawn, the pictures of the screens gone by that nothing shows go, though the cache would
// have room for them: coming back to the campaign screen from the inventory draws its pictures anew.
TEST(ScreenChangesOnScreen, TheScreenGoneBysPicturesGoOnceTheNextHasBeenDrawn) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "There is no display to draw with OpenGL";
    GameHarness game({.isOnScreen = true, .drawsEveryFrames = 1});
    game.OpenCampaign();
    const auto open = [&](const QString& tab, const QString& screen) {
        QStringList made;
        // Ends the subscription when the lambda returns. The handler writes to a local list, so it
        // must not outlive the call.
        const Lifetime watching;
        Rasters::OnMade.Subscribe(watching, [&](const QString& key) { made << key; });
        game.Tap(tab);
        game.RunUntil([&] { return Player::Screen() == screen; }, screen);
        // The old pictures go only once the new screen has been drawn, so a second passes before
        // the next change of screen.
        game.Advance(1);
        return made;
    };
    // The first visit only takes the game away from the campaign screen; what it draws is not
    // checked.
    open("inventoryTab", Screens::InventoryScene);
    EXPECT_FALSE(open("adventureTab", Screens::WorldSelector).isEmpty());
    ExpectCleanLog(game);
}

// Two blocks under one key are lifted by a single unblock, unlike the counted locks of the back
// key. Each holder has its own key: freeing the fixture's key or the default one leaves the
// scope's block in place until the scope ends.
TEST_F(TouchBlocker, KeysAreASetAndStopTapsButNotTheBackKey) {
    Await(GenericInfoPopupGraphics::Open("Hello"));
    Settle();
    touch->BlockTouch(life);
    touch->BlockTouch(life);
    {
        const TouchBlockedScope scope;
        touch->UnblockTouch(life);
        touch->UnblockTouch();
        EXPECT_FALSE(CanTap("okButton"));
    }
    EXPECT_TRUE(CanTap("okButton"));

    touch->BlockTouch();
    PressBack();
    EXPECT_EQ(Popups(), "");
    EXPECT_TRUE(touch->IsBlocked()) << "Closing a popup leaves the default key to its taker";
}

// The second timer outlasts the first, so touch is still blocked at 1.5 seconds and free at 2.1.
// Taking and freeing another key in between does not cut it short.
TEST_F(TouchBlocker, ATimedBlockEndsWithItsLatestTimerWhateverOtherKeysDo) {
    touch->BlockTouchForSeconds(1);
    touch->BlockTouchForSeconds(2);
    touch->BlockTouch(life);
    touch->UnblockTouch(life);
    Advance(1.5);
    EXPECT_TRUE(touch->IsBlocked());
    Advance(0.6);
    EXPECT_FALSE(touch->IsBlocked());

    touch->BlockTouchForSeconds(1);
    // The timer has a key of its own, so its end does not free the default key taken here.
    touch->BlockTouch();
    Advance(2);
    EXPECT_TRUE(touch->IsBlocked());
}

TEST_F(Popup, AQuestionIsAnsweredYesOnlyByItsYesButtonAndOnlyForItsFirstAsker) {
    // Every way a popup can go, with the answer it gives. Only the yes button gives true; the last
    // entry closes the popup from code, without any touch.
    const std::pair<std::function<void()>, bool> ways[] = {
        {[&] { Tap("confirmationButton"); }, true},
        {[&] { Tap("denyButton"); }, false},
        {[&] { Tap("closeButton"); }, false},
        {[&] { Tap("outsideButton"); }, false},
        {[&] { Back(); }, false},
        {[&] { flow->PopTopPopup(); }, false},
    };
    for (const auto& [answer, expected] : ways) {
        const Task<bool> question = AskQuestion();
        // Asked while the first question is still open. It gets no popup of its own and is
        // answered false, even when the first is answered yes.
        const Task<bool> repeated = AskQuestion();
        Settle();
        answer();
        EXPECT_EQ(Await(question), expected);
        EXPECT_FALSE(Await(repeated));
        ExpectIdle();
    }
}

// Whether a change of screen was under way when the answer came.
Task<bool> IsInTransitionWhenAnswered(Task<bool> question) {
    // The task is taken by value, so the coroutine holds it for as long as it waits.
    co_await question;
    // Read at the moment the asker resumes, which is what the test is about; read later, it could
    // hide a resumption that came too early.
    co_return Get<IScreenFlowController>()->IsInTransition();
}

// The asker goes on only once it could push again, also when the popup closed itself just as another screen set off
// (the player's back press on the screen under it, in the frame of the answer).
TEST_F(Popup, AnAnswerGivenAsAnotherScreenSetsOffComesOnceThatScreenIsThere) {
    const Task<bool> question = AskQuestion();
    Settle();
    bool hasSetOff = false;
    flow->OnPopupPop.Subscribe(life, [&] {
        // Only the first pop sets off the push. Without the flag, closing the exit question in
        // ExpectIdle could push again.
        if (!std::exchange(hasSetOff, true)) flow->PushScreen("Second");
    });
    Tap("confirmationButton");
    // Starts waiting right after the tap, before the answer can be given and the other screen is
    // there.
    const Task<bool> wasInTransition = IsInTransitionWhenAnswered(question);
    EXPECT_FALSE(Await(wasInTransition));
    EXPECT_TRUE(question.Result());
    EXPECT_EQ(flow->GetCurrentScreenName(), "Second");
    ExpectIdle();
}

TEST_F(Popup, InterruptedAtAnyFrameItLeavesNobodyWaitingAndNothingHeld) {
    // Either another screen is pushed, always one that is not current, or the popup is popped. The
    // pop is made only if the popup is still open, as a back press may have closed it by then.
    const std::function<void()> interruptions[] = {
        [&] { flow->PushScreen(flow->GetCurrentScreenName() == "First" ? "Second" : "First"); },
        [&] { flow->IsPopupOpen(Screens::GenericYesNoConfirmationPopup) ? flow->PopTopPopup() : Task<>(); },
    };
    for (const auto& interrupt : interruptions) {
        // Each count interrupts the popup one frame later than the one before, from the frame of
        // the question onwards. The trace names the count, so a failure can be repeated by itself.
        for (int frames = 0; frames < 36; ++frames) {
            SCOPED_TRACE(frames);
            const Task<bool> question = AskQuestion();
            // The pass with index 20 presses the back key in place of a step, so the counts from
            // 21 up interrupt a popup that has already been told to close.
            for (int frame = 0; frame < frames; ++frame) frame == 20 ? Back() : Step();
            interrupt();
            // A back press during the change of screen must neither be kept for later nor disturb
            // it.
            if (flow->IsInTransition()) Back();
            EXPECT_FALSE(Await(question));
            ExpectIdle();
        }
    }
}

TEST_F(Popup, DisabledCloseButtonsHoldItOpenButDoNotOutlastIt) {
    // The using declaration makes a protected method public here. The pointer taken through this
    // type is still one to a member of the base, so it can be called on the real popup without a
    // cast.
    struct Busy : CloseablePopupGraphics {
        using CloseablePopupGraphics::DisableCloseButtons;
    };
    Await(GenericInfoPopupGraphics::Open("Hello"));
    Settle();
    std::invoke(&Busy::DisableCloseButtons, Find<CloseablePopupGraphics>("GenericInfoPopup"));
    PressBack();
    EXPECT_FALSE(CanTap("okButton") || CanTap("outsideButton"));
    // The controller can still remove the popup while its buttons are disabled. ExpectIdle then
    // shows that the back key works again, so the disabling ended with the popup.
    Await(flow->PopTopPopup());
    ExpectIdle();
}

TEST_F(Popup, ClosingTwiceUnderAnotherPopupRemovesOnlyItselfOnce) {
    int closures = 0;
    int pops = 0;
    flow->OnPopupPop.Subscribe(life, [&] { ++pops; });
    Await(GenericInfoPopupGraphics::Open("Hello", [&] { ++closures; }));
    auto* info = Find<PopupGraphics>("GenericInfoPopup");
    bool isConfirmed = false;
    Await(ConfirmationPopupGraphics::Open("Sure?", [&] { isConfirmed = true; }));
    // The popup is not on top, so closing it must take it from under the other one. The second
    // call comes before the first has finished and must neither run the callback again nor remove
    // the confirmation.
    info->Close();
    info->Close();
    Settle();
    EXPECT_EQ(Popups(), "ConfirmationPopup");
    EXPECT_EQ(closures, 1);
    EXPECT_EQ(pops, 1);

    Tap("confirmationButton");
    EXPECT_TRUE(isConfirmed);
    ExpectIdle();
}

// Before its first push, the stack takes every screen that lists the scene the game started in, popups too.
TEST_F(ScreenFlow, AnEmptyStackAdoptsEveryScreenThatListsTheActiveScene) {
    // A stack of its own, apart from the game's, as that one has already had its first push.
    const auto stack = SceneStackManager::Create();
    for (const auto& [name, isPopup] : {std::pair("Adopted", false), std::pair("AdoptedOver", true)}) {
        const auto config = std::make_shared<StackableScreenConfig>();
        config->ScreenName = name;
        config->Scenes = {{Scenes::Active()}};
        config->IsPopup = isPopup;
        stack->RegisterScreen(config);
    }
    // Both screens are adopted in the order in which they were registered, which leaves the popup
    // on top.
    EXPECT_EQ(stack->GetCurrentScreenName(), "AdoptedOver");
}

TEST_F(Popup, TheLoadingOverlayOpensOnceAndClosesOnlyFromTheTop) {
    ExpectError("already a loading overlay");
    LoadingOverlayGraphics::Open("One moment...");
    // A second overlay is refused with a logged error instead of being stacked, so the first keeps
    // its text.
    LoadingOverlayGraphics::Open("Again");
    PressBack();
    EXPECT_EQ(Popups(), "LoadingOverlay");
    // Its dots are counted on the routine host, under the overlay's group, until it goes.
    const auto hostsTheDots = [] {
        return Diagnostics::Read("routines").toArray().contains(QJsonValue("LoadingOverlay"));
    };
    const Label* feedback = Find<LoadingOverlayGraphics>("LoadingOverlay")->loadingFeedback;
    QStringList shown;
    // The looks are 0.3 seconds apart and each sees one dot more, from one to three and then back
    // to one. The dots of the text that was passed in are part of this count, not added to it.
    for (int look = 0; look < 4; ++look, Advance(0.3)) shown << feedback->Text();
    EXPECT_THAT(shown, testing::ElementsAre("One moment.", "One moment..", "One moment...", "One moment."));
    EXPECT_TRUE(hostsTheDots());
    // Under another popup it is refused: both stay, and the back key stays locked until the overlay goes.
    ExpectError("A popup was opened over loading overlay");
    Await(GenericInfoPopupGraphics::Open("Offline"));
    // The refusal completes the task, so a caller that awaits it goes on although the overlay is
    // still there.
    Await(LoadingOverlayGraphics::Close());
    EXPECT_EQ(Popups(), "LoadingOverlay GenericInfoPopup");
    PressBack();
    EXPECT_EQ(Popups(), "LoadingOverlay GenericInfoPopup");
    EXPECT_TRUE(hostsTheDots());
    Tap("okButton");
    Settle();
    Await(LoadingOverlayGraphics::Close());
    EXPECT_EQ(Popups(), "");
    EXPECT_FALSE(hostsTheDots());
    ExpectIdle();

    // The push is left running on purpose, so that the overlay is opened in the middle of it and
    // refused.
    flow->PushScreen("Second");
    ExpectError("while in Transition");
    EXPECT_THROW(Await(LoadingOverlayGraphics::Open("Too early")), Error);
    ExpectIdle();
}

TEST_F(Popup, TheDownloadPopupIgnoresTheBackKeyAndItsCloseButtonEndsTheWait) {
    const Task<> download = DownloadingPopupGraphics::Open(QString("World5"));
    // However long the wait, the shown progress stops at 95% until the download is done.
    Advance(40);
    PressBack();
    EXPECT_EQ(Popups(), "DownloadingPopup");
    EXPECT_EQ(Find<Label>("percentage")->Text(), "95%");
    Tap("closeButton");
    Await(download);
    ExpectIdle();
}

TEST_F(Popup, ANavigationButtonLeadsToItsScreenOrHidesAndTheExitQuestionQuits) {
    const auto buttons = LoadQml(R"(Item {
        PopupScreensComponent { button: real; sceneName: "Second"; TextButton { id: real } }
        PopupScreensComponent { button: unbuilt; sceneName: "Nowhere"; TextButton { id: unbuilt; y: 100 } }
    })");
    // No screen is registered under that name, so the button is hidden and not left to fail when
    // tapped.
    EXPECT_FALSE(Find("unbuilt"));
    Tap("real");
    ExpectIdle();
    EXPECT_EQ(flow->GetCurrentScreenName(), "Second");
    // ExpectIdle has already opened the exit question and answered no, which must not quit the
    // game.
    EXPECT_FALSE(Application::IsQuitRequested());
    Back();
    Tap("acceptButton");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Popup, HideByConditionHidesInTheNamedBuildOrOnTheNamedPlatform) {
    LoadQml(R"(Item {
        HideByCondition { id: forTesters; byBuild: true }
        HideByCondition { id: forPlayers; byBuild: true; buildToHide: HideByCondition.Debug }
        HideByCondition { id: notHere; byPlatform: true; platformToHide: "linux" }
        HideByCondition { id: notOnPhones; byPlatform: true; platformToHide: "android" }
    })");
    Step();
    // Each is compared with the kind of build, so the test holds in both. The first names no build
    // and is hidden outside development builds; the second is hidden inside them.
    EXPECT_EQ(Find("forTesters") != nullptr, Application::IsDevelopmentBuild());
    EXPECT_NE(Find("forPlayers") != nullptr, Application::IsDevelopmentBuild());
    // The test expects to run on Linux, where the item that names that platform is hidden and the
    // one for Android stays.
    EXPECT_FALSE(Find("notHere"));
    EXPECT_TRUE(Find("notOnPhones"));
}

}  // namespace
}  // namespace vellmoor
