#include "offers/piggybank/ui/piggy_bank_access_button_graphics.h"

#include <QPointer>

#include "content/localization/i_localization.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "offers/i_piggy_bank_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

void PiggyBankAccessButtonGraphics::OnCreate() {
    openPopupButton->OnClick.Subscribe(this, [this] {
        if (!opening_.IsRunning()) opening_ = Start(OpenPopupFromButton());
    });
    balloonBgImage->setProperty("tone", balloonBgColor);
    Get<IPiggyBankService>()->OnPiggyBankPurchased.Subscribe(this, [this] { Show(); });
    Start(CheckForPendingPurchases());
    Start(SetupHcDisplay());
}

void PiggyBankAccessButtonGraphics::OnDestroy() {
    tweens_.StopAllTweens();
}

void PiggyBankAccessButtonGraphics::UpdateVisibility(int currentReachedWorld) {
    if (Get<IPiggyBankService>()->IsPiggyBankUnlocked(currentReachedWorld)) {
        Show();
    } else {
        Hide();
    }
}

void PiggyBankAccessButtonGraphics::PlayGrowAndShowBarAnimation() {
    animator->SetTrigger("PlayBiggerAnimation");
}

void PiggyBankAccessButtonGraphics::PlayShrinkAndHideBarAnimation() {
    animator->SetTrigger("PlaySmallerAnimation");
}

void PiggyBankAccessButtonGraphics::IncrementHcCounterAndBar(int amount) {
    if (IsDestroyed()) return;
    // Each point that flies in drops into the bank.
    PlaySfx(SoundNames::PIGGYPOINTDROP);
    Start(Increment(amount));
}

void PiggyBankAccessButtonGraphics::Show() {
    Start(SetupIcon());
    Start(SetupHcDisplay());
    visualsHolder->setVisible(true);
    SetupSceneObjects(false);
}

void PiggyBankAccessButtonGraphics::Hide() {
    visualsHolder->setVisible(false);
}

void PiggyBankAccessButtonGraphics::ShowAnimating() {
    Show();
    visualsHolder->setScale(0);
    tweens_.DoScale(visualsHolder, 1, showHideTweenDuration).SetEase(static_cast<Ease>(showHideTweenEase));
}

Routine PiggyBankAccessButtonGraphics::SetupIcon() {
    const PiggyBankLevelEntry level = co_await Get<IPiggyBankService>()->GetCurrentlyActivePiggyBank();
    piggyBankIcon->SetSource(level.PreviewIcon);
}

// While the last run's points are still to fly in, the number leaves them out and the full state waits for them.
Routine PiggyBankAccessButtonGraphics::SetupHcDisplay() {
    const auto piggy = Get<IPiggyBankService>();
    const int current = co_await piggy->GetCurrentPiggyPoints();
    const int accumulated = co_await piggy->GetAccumulatedPiggyPoints();
    shownPoints_ = current - accumulated;
    hcAmountLabel->SetText(QString::number(shownPoints_));
    co_await SetProgressBarValue(shownPoints_);
    if (accumulated == 0) Start(UpdatePiggyBankFullState());
}

Task<> PiggyBankAccessButtonGraphics::SetProgressBarValue(int piggyPointsToSet) {
    const PiggyBankLevelEntry level = co_await Get<IPiggyBankService>()->GetCurrentlyActivePiggyBank();
    fillBarImage->SetMaximum(1);
    fillBarImage->SetValue(level.FillAt(piggyPointsToSet));
}

Routine PiggyBankAccessButtonGraphics::Increment(int amount) {
    const PiggyBankLevelEntry level = co_await Get<IPiggyBankService>()->GetCurrentlyActivePiggyBank();
    shownPoints_ = std::min(shownPoints_ + amount, level.MaxHcValue);
    hcAmountLabel->SetText(QString::number(shownPoints_));
    co_await SetProgressBarValue(shownPoints_);
    Start(UpdatePiggyBankFullState());
}

Routine PiggyBankAccessButtonGraphics::UpdatePiggyBankFullState() {
    const bool isFull = co_await Get<IPiggyBankService>()->IsPiggyBankFull();
    Start(StartCountdownIfFull(isFull));
    fillBarHolder->setVisible(!isFull);
    balloonBgImage->setProperty("tone", isFull ? balloonBgFullColor : balloonBgColor);
    SetupSceneObjects(isFull);
}

// A hidden button counts nothing down: asking for the time left may open the view popup of a full bank.
Routine PiggyBankAccessButtonGraphics::StartCountdownIfFull(bool isFull) {
    countdownLabel->setVisible(isFull);
    if (!isFull || !visualsHolder->isVisible()) co_return;
    co_await EndOfFrame();
    co_await UntilStill();
    const qint64 seconds = co_await Get<IPiggyBankService>()->GetSecondsToExpireCurrentOffer();
    // No time left, but a purchase holds the offer: nothing to count down, and the purchase's end shows the button
    // anew.
    if (seconds <= 0) {
        countdownLabel->setVisible(false);
        co_return;
    }
    countdownLabel->StartCountDown(seconds, [this] { Show(); });
}

// Only Show switches the button on: an update that ends after Hide leaves it hidden.
void PiggyBankAccessButtonGraphics::SetupSceneObjects(bool isFull) {
    alert->setVisible(isFull || !Get<IPiggyBankService>()->HasSeenOfferPopup());
}

// The campaign screen's push holds every other push until its transition ends.
Routine PiggyBankAccessButtonGraphics::CheckForPendingPurchases() {
    co_await UntilStill();
    co_await Get<IPiggyBankService>()->CheckForPendingPurchases();
}

Routine PiggyBankAccessButtonGraphics::OpenPopupFromButton() {
    // The popup's close callback may come after this button has gone with its screen.
    co_await Get<IPiggyBankService>()->OpenPiggyBankPopup([button = QPointer(this)] {
        if (button && !button->IsDestroyed()) button->Show();
    });
}

REGISTER_QML_TYPES(PiggyBankAccessButtonGraphics);

}  // namespace vellmoor
