#include "core/game_services.h"
#include "economy/i_credits.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "offers/piggybank/ui/piggy_bank_popups.h"
#include "offers/piggybank/ui/piggy_bank_view_popup_graphics.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "storage/i_persistent_data.h"
#include "support/hub_progress.h"
#include "ui/hud/currency_token_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// A swordsman far enough for the piggy bank, who has seen its announcement.
void ReachPiggyBank(GameHarness& game, bool hasSeenUnlock = true) {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1240, "gallery");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 85, "gallery");
    SetHighscore(game, {.ReachedWorld = 5, .ViewedWorld = 5});
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenUnlockPopupKey, hasSeenUnlock);
}

// Wins battles, as the combat flow counts them, until the bank is full or that many have been won.
void WinBattles(GameHarness& game, int battles) {
    const auto piggy = Get<IPiggyBankService>();
    for (int won = 0; won < battles && !game.Await(piggy->IsPiggyBankFull()); ++won)
        game.Await(piggy->AddPiggyPointsBasedOnCurrentlyActiveBankLevel());
}

void FillToTheTop(GameHarness& game) {
    WinBattles(game, 10000);
    game.Await(Get<IPiggyBankService>()->ResetAccumulatedRunPiggyPoints());
}

// Pays the active level out as if it had been bought, so that the next one is active.
void MoveToNextLevel(GameHarness& game) {
    const auto piggy = Get<IPiggyBankService>();
    const PiggyBankLevelEntry level = game.Await(piggy->GetCurrentlyActivePiggyBank());
    const auto saved = Get<IPersistentData>();
    saved->SetValue(level.GetProductId(), saved->GetValue<int>(level.GetProductId()) + 1);
    game.Await(piggy->PurchasePiggyBank(level));
}

void AwaitPopup(GameHarness& game, const QString& popup, const QString& button) {
    game.RunUntil([&] { return Get<IScreenFlowController>()->GetTopPopupName() == popup && game.CanTap(button); },
                  popup);
    game.Advance(0.3);
}

void ClosePopup(GameHarness& game, const QString& popup) {
    game.Back();
    game.RunUntil([&] { return !Get<IScreenFlowController>()->IsPopupOpen(popup); }, "the popup to close");
}

QString SizeName(GameHarness& game) {
    return EnumName(game.Await(Get<IPiggyBankService>()->GetCurrentlyActivePiggyBank()).Size).toLower();
}

}  // namespace

// Each level as the player finds it, filling and full.
GALLERY_SHOT("piggy-bank-view") {
    ReachPiggyBank(game);
    ReachCampaign(game);
    for (int level = 0; level < 3; ++level) {
        const QString size = SizeName(game);
        WinBattles(game, 3);
        game.Await(Get<IPiggyBankService>()->ResetAccumulatedRunPiggyPoints());
        game.Tap("piggyBankButton");
        AwaitPopup(game, Screens::PiggyBankViewPopup, "piggyBankBuy");
        GalleryShot::SavePage(game, size);
        ClosePopup(game, Screens::PiggyBankViewPopup);

        FillToTheTop(game);
        game.Tap("piggyBankButton");
        AwaitPopup(game, Screens::PiggyBankViewPopup, "piggyBankBuy");
        GalleryShot::SavePage(game, size + "-full");
        ClosePopup(game, Screens::PiggyBankViewPopup);
        MoveToNextLevel(game);
    }
}

// A full bank bought with the test store: it cracks and breaks open, its crystals fly to the wallet, and the next
// level is announced.
GALLERY_SHOT("piggy-bank-break") {
    ReachPiggyBank(game);
    FillToTheTop(game);
    ReachCampaign(game);
    AwaitPopup(game, Screens::PiggyBankViewPopup, "piggyBankBuy");
    game.Tap("piggyBankBuy");
    game.RunUntil([&] { return game.CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
    game.Tap("acceptTestPurchase");
    const auto* popup = game.FindAll<PiggyBankViewPopupGraphics>().front();
    game.RunUntil([&] { return popup->popupAnimationController->CurrentState().startsWith("PiggyBankBreak"); },
                  "the break");
    game.Advance(0.4);
    GalleryShot::SavePage(game, "shaking");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "cracked");
    game.Advance(0.7);
    GalleryShot::SavePage(game, "broken");
    game.RunUntil([&] { return !game.FindAll<CurrencyTokenGraphics>().empty(); }, "the crystals to fly");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "crystals");
    AwaitPopup(game, Screens::PiggyBankUnlockPopup, "piggyBankView");
    GalleryShot::SavePage(game, "next-level");
}

// The announcement of each level: the first as the bank opens, the others as they follow a purchase.
GALLERY_SHOT("piggy-bank-unlock") {
    ReachPiggyBank(game, false);
    ReachCampaign(game);
    for (int level = 0; level < 3; ++level) {
        if (level > 0) {
            MoveToNextLevel(game);
            Get<IPiggyBankPopups>()->OpenUnlockPopupAndWaitUntilClosed();
        }
        AwaitPopup(game, Screens::PiggyBankUnlockPopup, "piggyBankView");
        GalleryShot::SavePage(game, SizeName(game));
        ClosePopup(game, Screens::PiggyBankUnlockPopup);
    }
}

// The campaign screen's piggy bank: filling with its alert, the last run's crystals flying in, and full with the
// countdown of its offer.
GALLERY_SHOT("campaign-piggy-bank") {
    ReachPiggyBank(game);
    WinBattles(game, 2);
    game.Await(Get<IPiggyBankService>()->ResetAccumulatedRunPiggyPoints());
    ReachCampaign(game);
    game.Advance(1);
    GalleryShot::SavePage(game, "filling");

    WinBattles(game, 4);
    ReachCampaign(game);
    game.RunUntil([&] { return !game.FindAll<CurrencyTokenGraphics>().empty(); }, "the crystals to fly");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "fly-in");
    // The bank is filled once the last crystal has landed: one that lands on a full bank offers it on this visit, and
    // the main menu opened over that offer would take it away unseen.
    game.RunUntil([&] { return game.FindAll<CurrencyTokenGraphics>().empty(); }, "the crystals to land");
    game.Advance(0.5);

    FillToTheTop(game);
    ReachCampaign(game);
    AwaitPopup(game, Screens::PiggyBankViewPopup, "piggyBankBuy");
    ClosePopup(game, Screens::PiggyBankViewPopup);
    game.RunUntil([&] { return game.Find("piggyBankCountdown")->isVisible(); }, "the countdown");
    game.Advance(1);
    GalleryShot::SavePage(game, "full");
}

}  // namespace vellmoor
