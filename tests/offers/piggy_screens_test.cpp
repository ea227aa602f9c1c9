#include <QJsonObject>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "offers/i_iap_service.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/piggybank/i_piggy_bank_popups.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "offers/piggybank/piggy_bank_system_dao.h"
#include "offers/piggybank/ui/piggy_bank_access_button_graphics.h"
#include "offers/piggybank/ui/piggy_bank_campaign_screen_graphics.h"
#include "offers/piggybank/ui/piggy_bank_view_popup_graphics.h"
#include "offers/purchases/iap_store.h"
#include "platform/text/label.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"
#include "support/game_test.h"
#include "support/kill_test.h"
#include "support/player/player.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "ui/hud/currency_token_graphics.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

constexpr int kUnlockWorld = 2;

void ConfigurePiggyBank() {
    SetRemoteValue("PiggyBank", QString(R"({"HcValueComparisonBase": 4, "TargetWorldForUnlockTrigger": %1,)"
                                        R"( "FillRateModifier": 1})")
                                    .arg(kUnlockWorld));
}

Ref<IPiggyBankService> Piggy() {
    return Get<IPiggyBankService>();
}

QString TopPopup() {
    return Get<IScreenFlowController>()->GetTopPopupName();
}

int Crystals() {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::HardCurrency));
}

void SetSwordsman(Harness& game, int world) {
    game.Await(Get<IProgressionManager>()->UpdateRunHighscore(Character::Swordsman,
                                                              {.ReachedWorld = world, .ViewedWorld = world}));
}

// The battles that the combat flow counts after each win.
void WinBattles(Harness& game, int battles) {
    for (int won = 0; won < battles; ++won) game.Await(Piggy()->AddPiggyPointsBasedOnCurrentlyActiveBankLevel());
}

void FillToTheTop(Harness& game) {
    while (!game.Await(Piggy()->IsPiggyBankFull())) WinBattles(game, 1);
}

void AwaitPopup(Harness& game, const QString& popup, const QString& button) {
    game.RunUntil([&] { return TopPopup() == popup && game.CanTap(button); }, popup);
}

void AwaitNoPopup(Harness& game) {
    game.RunUntil([] { return TopPopup().isNull(); }, "every popup to close");
}

PiggyBankAccessButtonGraphics& AccessButton(Harness& game) {
    return *game.FindAll<PiggyBankAccessButtonGraphics>().at(0);
}

bool IsButtonShown(Harness& game) {
    return !game.FindAll<PiggyBankAccessButtonGraphics>().empty() && AccessButton(game).visualsHolder->isVisible();
}

PiggyBankLevelEntry ActiveLevel(Harness& game) {
    return game.Await(Piggy()->GetCurrentlyActivePiggyBank());
}

class PiggyScreens : public GameTest {
protected:
    void SetUp() override { ConfigurePiggyBank(); }

    // The swordsman at the unlock world, who has seen the piggy bank's announcement.
    void OpenUnlockedCampaign() {
        Boot();
        SetSwordsman(*this, kUnlockWorld);
        Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenUnlockPopupKey, true);
        OpenCampaign();
        AwaitArrival();
    }

    // The campaign screen anew, as after a run.
    void ReturnToCampaign() {
        OpenMainMenu();
        OpenCampaign();
    }

    // The campaign screen's opening queue has passed the piggy bank, whose last step forgets the run's points.
    void AwaitArrival() { Advance(3); }

    void AwaitStore() {
        RunUntil([] { return GameServices::GetService<IAPStore>() && Get<IAPStore>()->IsEnabled(); },
                 "the purchase store");
    }
};

// Only the swordsman's progress counts. Below the unlock world nothing shows and the run's points wait; at it the
// announcement comes once, its view button leads on to the bank, and the button shows.
TEST_F(PiggyScreens, TheBankOpensWithItsAnnouncementOnceAtTheSwordsmansUnlockWorld) {
    Boot();
    const auto progression = Get<IProgressionManager>();
    Await(progression->UpdateRunHighscore(Character::Witch, {.ReachedWorld = 5, .ViewedWorld = 5}));
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenUnlockPopupKey, false);
    SetSwordsman(*this, kUnlockWorld - 1);
    WinBattles(*this, 2);
    const int waiting = Await(Piggy()->GetAccumulatedPiggyPoints());
    OpenCampaign();
    Step(60);
    EXPECT_FALSE(IsButtonShown(*this));
    EXPECT_TRUE(TopPopup().isNull());
    EXPECT_EQ(Await(Piggy()->GetAccumulatedPiggyPoints()), waiting);
    EXPECT_THAT(SentEvents("piggybank_unlocked"), testing::IsEmpty());

    SetSwordsman(*this, kUnlockWorld);
    Await(Piggy()->ResetAccumulatedRunPiggyPoints());
    ReturnToCampaign();
    AwaitPopup(*this, Screens::PiggyBankUnlockPopup, "piggyBankView");
    const PiggyBankLevelEntry first = ActiveLevel(*this);
    EXPECT_EQ(Find<Label>("piggyBankUnlockDescription")->Key(), first.UnlockDescriptionLocale);
    EXPECT_EQ(SentEvents("piggybank_unlocked").size(), 1);
    EXPECT_EQ(LastSent("piggybank_unlocked")["type"], first.PiggyBankLevelName);
    EXPECT_TRUE(IsButtonShown(*this));
    Tap("piggyBankView");
    AwaitPopup(*this, Screens::PiggyBankViewPopup, "piggyBankBuy");
    EXPECT_FALSE(Get<IPersistentData>()->GetValue<bool>(PiggyBankService::HasSeenUnlockPopupKey))
        << "The announcement counts as seen once the bank it led to has closed";
    Back();
    AwaitNoPopup(*this);
    Step(10);
    EXPECT_TRUE(Get<IPersistentData>()->GetValue<bool>(PiggyBankService::HasSeenUnlockPopupKey));

    ReturnToCampaign();
    Step(60);
    EXPECT_TRUE(TopPopup().isNull());
    EXPECT_TRUE(IsButtonShown(*this));
    EXPECT_FALSE(AccessButton(*this).alert->isVisible()) << "The bank has been looked at";
    EXPECT_EQ(SentEvents("piggybank_unlocked").size(), 1);
}

// A won battle adds the level's points to the bank; back on the campaign screen they fly into the button, which
// counts them up, and are then no longer waiting.
TEST_F(PiggyScreens, AWonBattleFillsTheBankAndItsPointsFlyIntoTheButton) {
    OpenUnlockedCampaign();
    const PiggyBankLevelEntry level = ActiveLevel(*this);
    EXPECT_EQ(AccessButton(*this).hcAmountLabel->Text(), QString::number(level.MinHcValue));
    EXPECT_TRUE(AccessButton(*this).alert->isVisible()) << "The bank has never been looked at";

    WinBattles(*this, 3);
    const int points = level.MinHcValue + 3 * level.PiggyPointsPerBattle;
    EXPECT_EQ(Await(Piggy()->GetCurrentPiggyPoints()), points);
    EXPECT_EQ(Await(Piggy()->GetAccumulatedPiggyPoints()), 3 * level.PiggyPointsPerBattle);
    ReturnToCampaign();
    EXPECT_EQ(AccessButton(*this).hcAmountLabel->Text(), QString::number(level.MinHcValue))
        << "The run's points are left out until they arrive";
    RunUntil([&] { return !FindAll<CurrencyTokenGraphics>().empty(); }, "the points to fly");
    RunUntil([&] { return FindAll<CurrencyTokenGraphics>().empty(); }, "the points to arrive");
    Step(10);
    EXPECT_EQ(AccessButton(*this).hcAmountLabel->Text(), QString::number(points));
    EXPECT_FLOAT_EQ(
        AccessButton(*this).fillBarImage->Value(),
        static_cast<float>(points - level.MinHcValue) / static_cast<float>(level.MaxHcValue - level.MinHcValue));
    EXPECT_EQ(Await(Piggy()->GetAccumulatedPiggyPoints()), 0);
    EXPECT_FALSE(AccessButton(*this).countdownLabel->isVisible());
}

// The large bank's figures go past a thousand, and stand as plain numbers on the button and in the view popup.
TEST_F(PiggyScreens, TheLargeBanksFiguresArePlainNumbers) {
    Boot();
    SetSwordsman(*this, kUnlockWorld);
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenUnlockPopupKey, true);
    PiggyBankSystemDao::SetCurrentlyActiveBank(*GameDatabase(), "PiggyBankL");
    PiggyBankSystemDao::SetPiggyPoints(*GameDatabase(), 1234);
    OpenCampaign();
    AwaitArrival();
    const PiggyBankLevelEntry level = ActiveLevel(*this);
    ASSERT_GE(level.MaxHcValue, 1000);
    EXPECT_EQ(AccessButton(*this).hcAmountLabel->Text(), "1234");
    Piggy()->OpenPiggyBankPopup({});
    AwaitPopup(*this, Screens::PiggyBankViewPopup, "piggyBankBuy");
    const auto& bar = *FindAll<PiggyBankProgressBarGraphics>().at(0);
    EXPECT_EQ(bar.currentHcLabel->Text(), "1234");
    EXPECT_EQ(bar.minHcLabel->Text(), QString::number(level.MinHcValue));
    EXPECT_EQ(bar.maxHcLabel->Text(), QString::number(level.MaxHcValue));
}

// By pointer: a whole run in the unlock world, each battle won counted into the bank, and its points flown into the
// button back on the campaign screen.
TEST_F(PiggyScreens, ARunPlayedByPointerFillsTheBankByItsWonBattles) {
    OpenUnlockedCampaign();
    const PiggyBankLevelEntry level = ActiveLevel(*this);
    Player player(*this, Policy::Named("greedy", 1));
    player.PlayRun(kUnlockWorld);
    const auto won = static_cast<int>(std::ranges::count(player.battles, true, &BattleRecord::won));
    ASSERT_GT(won, 0);
    const int points = std::min(level.MinHcValue + won * level.PiggyPointsPerBattle, level.MaxHcValue);
    EXPECT_EQ(Await(Piggy()->GetCurrentPiggyPoints()), points);
    RunUntil([&] { return AccessButton(*this).hcAmountLabel->Text() == QString::number(points); },
             "the points to arrive");
    RunUntil([&] { return FindAll<CurrencyTokenGraphics>().empty(); }, "the last token");
    Step(10);
    EXPECT_EQ(Await(Piggy()->GetAccumulatedPiggyPoints()), 0);
}

// A bank filled in the run turns the button full at the first token, while the number still counts up to the top,
// never past it; the view popup then offers itself once, and the countdown runs.
TEST_F(PiggyScreens, AFullBankShowsItsCountdownAndOffersItselfOnce) {
    OpenUnlockedCampaign();
    const PiggyBankLevelEntry level = ActiveLevel(*this);
    FillToTheTop(*this);
    ReturnToCampaign();
    RunUntil([&] { return !AccessButton(*this).fillBarHolder->isVisible(); }, "the full state");
    EXPECT_LE(AccessButton(*this).hcAmountLabel->Text().toInt(), level.MaxHcValue);
    AwaitPopup(*this, Screens::PiggyBankViewPopup, "piggyBankBuy");
    EXPECT_EQ(Find<Label>("piggyBankDescription")->Key(), level.ViewCompleteDescriptionLocale);
    EXPECT_EQ(Find<Label>("piggyBankValue")->Text(), "x4.0");
    EXPECT_EQ(Find<Label>("piggyBankPoints")->Text(), QString::number(level.MaxHcValue));
    Back();
    AwaitNoPopup(*this);
    RunUntil([&] { return AccessButton(*this).countdownLabel->isVisible(); }, "the countdown");
    Step(10);
    EXPECT_EQ(AccessButton(*this).hcAmountLabel->Text(), QString::number(level.MaxHcValue));
    EXPECT_TRUE(AccessButton(*this).alert->isVisible());
    EXPECT_EQ(AccessButton(*this).balloonBgImage->property("tone").value<QColor>(),
              AccessButton(*this).balloonBgFullColor);
    EXPECT_FALSE(AccessButton(*this).countdownLabel->label->Text().isEmpty());

    ReturnToCampaign();
    RunUntil([&] { return AccessButton(*this).countdownLabel->isVisible(); }, "the countdown");
    Step(60);
    EXPECT_TRUE(TopPopup().isNull()) << "Once per fill";
}

// The full bank's offer opens by itself only onto a screen that stays. Asked while a screen is coming in (the
// countdown of a button whose screen a tap has just left), it pushes nothing and waits for the next ask.
TEST_F(PiggyScreens, AFullBanksOfferWaitsWhileTheScreenChanges) {
    OpenUnlockedCampaign();
    FillToTheTop(*this);
    OpenMainMenu();
    AwaitNoPopup(*this);
    Task<> arriving = CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked);
    ASSERT_TRUE(Get<IScreenFlowController>()->IsInTransition());
    EXPECT_GT(Await(Piggy()->GetSecondsToExpireCurrentOffer()), 0);
    EXPECT_NE(TopPopup(), Screens::PiggyBankViewPopup);
    EXPECT_FALSE(Piggy()->HasSeenOfferPopup());
    Await(std::move(arriving));
    AwaitPopup(*this, Screens::PiggyBankViewPopup, "piggyBankBuy");
}

// The announcement is not pushed onto a campaign screen that began to leave while the swordsman's progress was read;
// it comes at the next visit.
TEST_F(PiggyScreens, TheAnnouncementWaitsForTheNextVisitWhenTheScreenIsLeaving) {
    OpenUnlockedCampaign();
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenUnlockPopupKey, false);
    PiggyBankCampaignScreenGraphics* piggy = FindAll<PiggyBankCampaignScreenGraphics>().at(0);
    const Task<> leaving = MainMenuGraphics::Open();
    ASSERT_TRUE(Get<IScreenFlowController>()->IsInTransition());
    Await(piggy->TryShowPiggyBankUnlock());
    Await(leaving);
    Step(30);
    EXPECT_TRUE(TopPopup().isNull());
    EXPECT_FALSE(Get<IPersistentData>()->GetValue<bool>(PiggyBankService::HasSeenUnlockPopupKey));
    OpenCampaign();
    AwaitPopup(*this, Screens::PiggyBankUnlockPopup, "piggyBankView");
}

// The bank's popup, asked for by a tap, is not pushed onto a campaign screen that began to leave while the bank was
// read.
TEST_F(PiggyScreens, ThePopupIsNotPushedOntoAScreenThatLeftWhileTheBankWasRead) {
    OpenUnlockedCampaign();
    const Task<> opening = Piggy()->OpenPiggyBankPopup({});
    ASSERT_FALSE(opening.IsCompleted());
    const Task<> leaving = MainMenuGraphics::Open();
    ASSERT_TRUE(Get<IScreenFlowController>()->IsInTransition());
    Await(leaving);
    Step(30);
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_TRUE(TopPopup().isNull());
    EXPECT_THAT(Logged("PushPopup while in Transition"), testing::IsEmpty());
    EXPECT_THAT(Logged("Unhandled failure"), testing::IsEmpty());
}

// An update that ends after Hide leaves the button hidden; only Show brings it back.
TEST_F(PiggyScreens, AHiddenButtonStaysHiddenWhateverUpdatesFinishLater) {
    OpenUnlockedCampaign();
    FillToTheTop(*this);
    auto& button = AccessButton(*this);
    button.Show();
    button.IncrementHcCounterAndBar(5);
    button.Hide();
    Step(30);
    EXPECT_FALSE(button.visualsHolder->isVisible());
    EXPECT_TRUE(TopPopup().isNull()) << "A hidden button asks for no offer time";
    button.UpdateVisibility(kUnlockWorld);
    EXPECT_TRUE(button.visualsHolder->isVisible());
}

// A cancelled purchase leaves the bank as it was and says why; the next, bought by a double tap, pays the bank's
// crystals once while the back key and taps do nothing, breaks it open, and announces the next level.
TEST_F(PiggyScreens, ABankBoughtByTestPurchaseBreaksOpenAndPaysItsCrystalsOnce) {
    OpenUnlockedCampaign();
    AwaitStore();
    const PiggyBankLevelEntry first = ActiveLevel(*this);
    WinBattles(*this, 4);
    Await(Piggy()->ResetAccumulatedRunPiggyPoints());
    const int points = Await(Piggy()->GetCurrentPiggyPoints());
    const int crystals = Crystals();
    Tap("piggyBankButton");
    AwaitPopup(*this, Screens::PiggyBankViewPopup, "piggyBankBuy");
    EXPECT_EQ(Find<Label>("piggyBankPoints")->Text(), QString::number(points));
    EXPECT_EQ(Find<Label>("piggyBankDescription")->Key(), first.ViewDescriptionLocale);
    EXPECT_EQ(Find<Button>("piggyBankBuy")->Caption(), Get<IIAPService>()->GetLocalizedPriceForIap(first.iap));

    Tap("piggyBankBuy");
    RunUntil([&] { return CanTap("cancelTestPurchase"); }, "the test-purchase sheet");
    Tap("cancelTestPurchase");
    AwaitPopup(*this, Screens::GenericInfoPopup, "okButton");
    Tap("okButton");
    AwaitPopup(*this, Screens::PiggyBankViewPopup, "piggyBankBuy");
    EXPECT_EQ(Crystals(), crystals);
    EXPECT_EQ(Await(Piggy()->GetCurrentPiggyPoints()), points);
    EXPECT_EQ(ActiveLevel(*this), first);

    const auto* popup = FindAll<PiggyBankViewPopupGraphics>().at(0);
    const QPointF buy = *ReachablePoint(Find("piggyBankBuy"));
    Press(buy);
    Release(buy);
    Press(buy);
    Release(buy);
    Step();
    TapAt(buy);
    RunUntil([&] { return CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
    Tap("acceptTestPurchase");
    RunUntil([&] { return popup->popupAnimationController->CurrentState() == "PiggyBankBreak" + EnumName(first.Size); },
             "the break");
    EXPECT_TRUE(Get<ITouchBlockerService>()->IsBlocked());
    EXPECT_FALSE(Get<IGlobalHud>()->IsWalletAutoUpdate(Credits::HardCurrency));
    Back();
    Step(5);
    Back();
    EXPECT_EQ(TopPopup(), Screens::PiggyBankViewPopup) << "The back key waits for the sequence";

    AwaitPopup(*this, Screens::PiggyBankUnlockPopup, "piggyBankView");
    EXPECT_EQ(Crystals(), crystals + points);
    EXPECT_TRUE(Get<IGlobalHud>()->IsWalletAutoUpdate(Credits::HardCurrency));
    EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::PiggyBankViewPopup));
    const PiggyBankLevelEntry next = ActiveLevel(*this);
    EXPECT_NE(next.PiggyBankLevelName, first.PiggyBankLevelName);
    EXPECT_EQ(Await(Piggy()->GetCurrentPiggyPoints()), next.MinHcValue);
    EXPECT_EQ(Get<IPersistentData>()->GetValue<int>(first.GetProductId()), 0);
    EXPECT_EQ(SentEvents("piggybank_purchased").size(), 1);
    EXPECT_EQ(SentEvents("hv_iap_request").size(), 2) << "The cancelled purchase and one for the double tap";
    EXPECT_EQ(LastSent("piggybank_unlocked")["type"], next.PiggyBankLevelName);
    Tap("closeButton");
    AwaitNoPopup(*this);
    Step(30);
    EXPECT_EQ(Crystals(), crystals + points);
    EXPECT_EQ(AccessButton(*this).hcAmountLabel->Text(), QString::number(next.MinHcValue));
}

// A bank paid for and not paid out is paid out by the button as the campaign screen arrives. Taken away with its
// screen in the middle of the break, it has still paid once, and no later visit pays it again.
TEST_F(PiggyScreens, ARecoveredBankTakenAwayMidwayIsPaidOutOnceAndNeverAgain) {
    OpenUnlockedCampaign();
    WinBattles(*this, 2);
    Await(Piggy()->ResetAccumulatedRunPiggyPoints());
    const PiggyBankLevelEntry first = ActiveLevel(*this);
    const int points = Await(Piggy()->GetCurrentPiggyPoints());
    const int crystals = Crystals();
    Get<IPersistentData>()->SetValue(first.GetProductId(), 1);
    OpenMainMenu();
    Tap("playButton");
    RunUntil([&] { return !FindAll<PiggyBankViewPopupGraphics>().empty(); }, "the recovery");
    const auto* popup = FindAll<PiggyBankViewPopupGraphics>().at(0);
    RunUntil([&] { return popup->popupAnimationController->CurrentState().startsWith("PiggyBankBreak"); }, "the break");
    OpenMainMenu();
    Advance(5);
    EXPECT_EQ(Crystals(), crystals + points);
    EXPECT_TRUE(Get<IGlobalHud>()->IsWalletAutoUpdate(Credits::HardCurrency));
    EXPECT_TRUE(TopPopup().isNull()) << "Nothing of the bank opens over the next screen";

    ReturnToCampaign();
    AwaitArrival();
    Step(60);
    EXPECT_TRUE(TopPopup().isNull());
    EXPECT_EQ(Crystals(), crystals + points);
    EXPECT_NE(ActiveLevel(*this).PiggyBankLevelName, first.PiggyBankLevelName);
    EXPECT_EQ(Get<IPersistentData>()->GetValue<int>(first.GetProductId()), 0);
}

// A payout that finds nothing paid (the store's answer for a purchase that it had handed over already) breaks
// nothing: the popup closes, no crystals fly and no next level is announced. A bank paid for while its popup was open
// already, so that its recovery could not open it, is paid out by the buy button or by the next opening, and never
// sold a second time.
TEST_F(PiggyScreens, APopupWithNothingPaidOnlyClosesAndABankPaidForIsPaidOutNotSoldAgain) {
    OpenUnlockedCampaign();
    AwaitStore();
    WinBattles(*this, 2);
    Await(Piggy()->ResetAccumulatedRunPiggyPoints());
    const PiggyBankLevelEntry first = ActiveLevel(*this);
    const int points = Await(Piggy()->GetCurrentPiggyPoints());
    const int crystals = Crystals();
    ExpectError("No paid purchase of");
    Await(Get<IPiggyBankPopups>()->OpenViewPopupAndPurchase(first));
    Advance(3);
    EXPECT_TRUE(TopPopup().isNull()) << "no announcement of a next level";
    EXPECT_EQ(Crystals(), crystals);
    EXPECT_EQ(ActiveLevel(*this), first);
    EXPECT_TRUE(Get<IGlobalHud>()->IsWalletAutoUpdate(Credits::HardCurrency));

    Tap("piggyBankButton");
    AwaitPopup(*this, Screens::PiggyBankViewPopup, "piggyBankBuy");
    Get<IPersistentData>()->SetValue(first.GetProductId(), 1);
    Tap("piggyBankBuy");
    AwaitPopup(*this, Screens::PiggyBankUnlockPopup, "piggyBankView");
    EXPECT_TRUE(SentEvents("hv_iap_request").isEmpty()) << "no second payment";
    EXPECT_EQ(Crystals(), crystals + points);
    EXPECT_EQ(Get<IPersistentData>()->GetValue<int>(first.GetProductId()), 0);
    Tap("closeButton");
    AwaitNoPopup(*this);

    const PiggyBankLevelEntry next = ActiveLevel(*this);
    Get<IPersistentData>()->SetValue(next.GetProductId(), 1);
    Tap("piggyBankButton");
    AwaitPopup(*this, Screens::PiggyBankUnlockPopup, "piggyBankView");
    EXPECT_EQ(Crystals(), crystals + points + next.MinHcValue);
    EXPECT_EQ(Get<IPersistentData>()->GetValue<int>(next.GetProductId()), 0);
    EXPECT_NE(ActiveLevel(*this).PiggyBankLevelName, next.PiggyBankLevelName);
}

// The bar's gold spans nothing on an empty bank and the whole length between the bar's markers on a full one.
TEST_F(PiggyScreens, TheBarsFillSpansNothingWhenEmptyAndTheWholeLengthWhenFull) {
    OpenUnlockedCampaign();
    const auto openAndMeasure = [&](const char* what) {
        SCOPED_TRACE(what);
        Tap("piggyBankButton");
        AwaitPopup(*this, Screens::PiggyBankViewPopup, "piggyBankBuy");
        const auto* popup = FindAll<PiggyBankViewPopupGraphics>().at(0);
        const qreal length = popup->progressBarEndingPosition->x() - popup->progressBarStartingPosition->x();
        const qreal width = popup->progressBar->progressBarFillImage->width();
        Back();
        AwaitNoPopup(*this);
        return std::pair{width, length};
    };
    const auto [empty, length] = openAndMeasure("empty");
    EXPECT_EQ(empty, 0);
    EXPECT_GT(length, 0);
    FillToTheTop(*this);
    Await(Piggy()->ResetAccumulatedRunPiggyPoints());
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenOfferPopupKey, true);
    const auto [full, sameLength] = openAndMeasure("full");
    EXPECT_DOUBLE_EQ(full, sameLength);
}

using PiggyScreensRestart = KillTest;

// By the title screen's play button, as a player comes back; whatever the campaign screen opens by itself stays up.
void ArriveAtCampaign(GameHarness& game) {
    game.OpenMainMenu();
    game.Tap("playButton");
    game.RunUntil([] { return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::WorldSelector; },
                  "the campaign screen");
    game.Step(30);
}

// The game is killed on frames after the player accepts the test purchase: the next start pays a paid bank out once,
// by the campaign button's recovery, and an unpaid one never.
// What this adds to PiggyBankRestart's kill test, which pays out through the service's own check: the recovery as a
// player meets it, through the title screen and the campaign button, with the next level's announcement.
TEST_F(PiggyScreensRestart, AKillDuringThePurchaseIsPaidOutOnceAtTheNextStart) {
    int paidCount = 0;
    int recovered = 0;
    const std::vector<int> kills{0, 2, 4, 8, 30, 120};
    for (const int frames : kills) {
        SCOPED_TRACE(QString("%1 frames").arg(frames).toStdString());
        UseFolder(QString::number(frames));
        Launch([&](GameHarness& game) {
            game.Boot();
            SetSwordsman(game, kUnlockWorld);
            Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenUnlockPopupKey, true);
            WinBattles(game, 5);
            game.Await(Piggy()->ResetAccumulatedRunPiggyPoints());
            game.OpenCampaign();
            Keep("before", QJsonObject{{"crystals", Crystals()},
                                       {"points", game.Await(Piggy()->GetCurrentPiggyPoints())},
                                       {"level", ActiveLevel(game).PiggyBankLevelName},
                                       {"product", ActiveLevel(game).GetProductId()}});
        });
        const bool paid = KilledAfter(frames, [&](GameHarness& game) {
            game.OpenCampaign();
            game.RunUntil([] { return GameServices::GetService<IAPStore>() && Get<IAPStore>()->IsEnabled(); },
                          "the purchase store");
            game.Tap("piggyBankButton");
            AwaitPopup(game, Screens::PiggyBankViewPopup, "piggyBankBuy");
            game.Tap("piggyBankBuy");
            game.RunUntil([&] { return game.CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
            game.Tap("acceptTestPurchase");
        });
        paidCount += paid;
        Launch([&](GameHarness& game) {
            const QJsonObject before = Kept("before").toObject();
            ArriveAtCampaign(game);
            // A bank paid for but not paid out is broken open now, and the next level announced.
            game.Advance(8);
            if (TopPopup() == Screens::PiggyBankUnlockPopup) {
                Keep("recovered", true);
                game.Tap("closeButton");
            }
            AwaitNoPopup(game);
            const bool wasPaidOut = ActiveLevel(game).PiggyBankLevelName != before["level"].toString();
            EXPECT_EQ(wasPaidOut, paid);
            EXPECT_EQ(Crystals(), before["crystals"].toInt() + (paid ? before["points"].toInt() : 0));
            EXPECT_EQ(Get<IPersistentData>()->GetValue<int>(before["product"].toString()), 0)
                << "No purchase is left waiting";
        });
        recovered += WasKept("recovered");
        Launch([&](GameHarness& game) {
            const QJsonObject before = Kept("before").toObject();
            ArriveAtCampaign(game);
            game.Step(60);
            EXPECT_TRUE(TopPopup().isNull());
            EXPECT_EQ(Crystals(), before["crystals"].toInt() + (paid ? before["points"].toInt() : 0))
                << "Paid out once, not again at the start after";
        });
    }
    // The kills fall before the payment, between it and the pay-out, and after both.
    EXPECT_GT(paidCount, recovered);
    EXPECT_GT(recovered, 0);
    EXPECT_LT(paidCount, static_cast<int>(kills.size()));
}

}  // namespace
}  // namespace vellmoor
