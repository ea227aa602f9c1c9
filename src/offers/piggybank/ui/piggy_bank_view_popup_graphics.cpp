/*
 * Shows the active level with its points, fill bar and price, and passes purchases and payouts to
 * PiggyBankPopups. Set-up runs before the opening animation. Once the popup is open, a bank
 * already paid for goes straight to its payout; otherwise the buy button starts a purchase. The
 * open flag, the close callback and the level to pay out are kept in PiggyBankPopups, which calls
 * back here to lock the buttons and play the break.
 */
#include "offers/piggybank/ui/piggy_bank_view_popup_graphics.h"

#include <cmath>

#include "content/localization/i_localization.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "offers/i_iap_service.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "offers/piggybank/ui/piggy_bank_popups.h"
#include "platform/text/format.h"
#include "storage/i_persistent_data.h"
#include "ui/hud/i_global_hud.h"

namespace vellmoor {

Task<> PiggyBankProgressBarGraphics::Setup(PiggyBankLevelEntry currentPiggyBankConfig, float progressbarSize) {
    // Kept because later calls of UpdateProgressBar get no length of their own.
    progressMinXPosition_ = progressbarSize;
    minHcLabel->SetText(QString::number(currentPiggyBankConfig.MinHcValue));
    maxHcLabel->SetText(QString::number(currentPiggyBankConfig.MaxHcValue));
    co_await UpdateProgressBar();
}

Task<> PiggyBankProgressBarGraphics::UpdateProgressBar() {
    const auto piggy = Get<IPiggyBankService>();
    const PiggyBankLevelEntry level = co_await piggy->GetCurrentlyActivePiggyBank();
    const int points = co_await piggy->GetCurrentPiggyPoints();
    const float inset = GetXFillingPos(points, level.MinHcValue, level.MaxHcValue, progressMinXPosition_);
    // The inset is measured on the length between the bar's markers, which is the most that the fill spans.
    const qreal length = progressMinXPosition_;
    // Points below the minimum make the inset longer than the bar, and points above the maximum
    // make it negative; the clamp keeps the fill between empty and full.
    progressBarFillImage->setWidth(std::clamp<qreal>(length - inset, 0, length));
    currentHcLabel->SetText(QString::number(points));
}

float PiggyBankProgressBarGraphics::GetXFillingPos(int currentPiggyPoints, int minPiggyPoints, int maxPiggyPoints,
                                                   float length) {
    // With 200 points between 100 and 500 on a length of 400, filled is 100 * 400 = 40000, divided
    // by 400 is 100, and the inset is 300. The two limits must differ, as their difference is the
    // divisor.
    const float filled = static_cast<float>(currentPiggyPoints - minPiggyPoints) * length;
    return length - filled / static_cast<float>(maxPiggyPoints - minPiggyPoints);
}

Task<> PiggyBankViewPopupGraphics::OpenAndWaitUntilClosed(std::function<void()> onCloseCallback) {
    // Stored before the push, as BeforeCloseRoutine takes it from there. An empty callback also
    // clears one left by an earlier opening.
    PiggyBankPopups::Instance()->onViewPopupClose_ = std::move(onCloseCallback);
    // The campaign button's alert goes once the player has looked.
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenOfferPopupKey, true);
    co_await PushAndWait<PiggyBankViewPopupGraphics>(Screens::PiggyBankViewPopup);
}

Task<> PiggyBankViewPopupGraphics::OpenAndPurchase(PiggyBankLevelEntry boughtPiggyBankLevel) {
    // Must be set before the popup opens: CloseablePopupAfterOpeningSetup reads it to start the
    // payout, and GivePurchasedPiggyBankRewards empties it.
    PiggyBankPopups::Instance()->levelToBuy_ = std::move(boughtPiggyBankLevel);
    co_await OpenAndWaitUntilClosed({});
}

QString PiggyBankViewPopupGraphics::GetBreakAnimationName(const QString& sizeChar) {
    return Format(BreakAnimationName, sizeChar);
}

Task<QString> PiggyBankViewPopupGraphics::GetCurrentValueComparison(Ref<IPiggyBankService> piggyBankService,
                                                                    PiggyBankLevelEntry piggyBankLevelConfig) {
    const auto max = static_cast<float>(piggyBankLevelConfig.MaxHcValue);
    const int current = co_await piggyBankService->GetCurrentPiggyPoints();
    const float base = piggyBankService->GetHcValueComparisonBase();
    // With a base of 3 and 250 of 500 points, 750 / 500 gives "x1.5"; a full bank shows the base
    // itself.
    const float product = base * static_cast<float>(current);
    const float value = product / max;
    co_return Format("x{0:F1}", value);
}

Routine PiggyBankViewPopupGraphics::BeforeOpeningAnimation() {
    co_await Setup();
}

Task<> PiggyBankViewPopupGraphics::Setup() {
    // The break's cues are named after the sounds of the bank shaking, cracking and bursting open.
    popupAnimationController->OnCue.Subscribe(this, [](const QString& cue) { PlaySfx(cue); });
    Get<IGlobalHud>()->HideCharacterButton();
    // Raised before the first wait; after a payout, the next unlock popup is held back until this
    // falls.
    PiggyBankPopups::Instance()->isViewPopupOpen_ = true;
    const auto piggy = Get<IPiggyBankService>();
    const PiggyBankLevelEntry level = co_await piggy->GetCurrentlyActivePiggyBank();
    // Kept for CloseablePopupAfterOpeningSetup, which is no coroutine and so cannot wait for the
    // service's answer.
    level_ = level;
    co_await SetupPopupHeader(piggy, level);
    co_await SetupPopupBody(level);
    // Started without waiting, so the opening is not held up by the price.
    Start(SetupButtons());
}

Task<> PiggyBankViewPopupGraphics::SetupPopupHeader(Ref<IPiggyBankService> piggyBankService,
                                                    PiggyBankLevelEntry piggyBankLevelConfig) {
    pigIcon->SetSource(piggyBankLevelConfig.HeaderIcon);
    // The size name is lowered here, so "Large" would give "bank_large", while the break
    // animation's name keeps its capitals.
    pigFigure->SetSource(Format(pigFigurePattern, EnumName(piggyBankLevelConfig.Size).toLower()));
    valueLabel->SetText(co_await GetCurrentValueComparison(piggyBankService, piggyBankLevelConfig));
    popupTitleLabel->SetKey(piggyBankLevelConfig.ViewTitleLocale);
}

Task<> PiggyBankViewPopupGraphics::SetupPopupBody(PiggyBankLevelEntry piggyBankConfig) {
    const bool isFull = co_await Get<IPiggyBankService>()->IsPiggyBankFull();
    popupDescriptionLabel->SetKey(isFull ? piggyBankConfig.ViewCompleteDescriptionLocale
                                         : piggyBankConfig.ViewDescriptionLocale);
    const QPointF from = progressBarStartingPosition->position();
    const QPointF to = progressBarEndingPosition->position();
    // The straight distance between the markers, so they may also lie at a slant: offsets of 300
    // and 400 give 500. Positions are relative to the parent, so both markers need the same one.
    const auto length = static_cast<float>(std::hypot(to.x() - from.x(), to.y() - from.y()));
    co_await progressBar->Setup(piggyBankConfig, length);
}

Routine PiggyBankViewPopupGraphics::SetupButtons() {
    buyButton->OnClick.Subscribe(this, &PiggyBankViewPopupGraphics::OnBuyButtonClicked);
    const PiggyBankLevelEntry level = co_await Get<IPiggyBankService>()->GetCurrentlyActivePiggyBank();
    buyButtonLabel->SetText(Get<IIAPService>()->GetLocalizedPriceForIap(level.iap));
}

void PiggyBankViewPopupGraphics::OnBuyButtonClicked() {
    // Not awaited: the purchase may outlast this popup, and Buy itself turns away a second call
    // while one is running.
    PiggyBankPopups::Instance()->Buy(RefTo(this));
}

// In purchase mode the bank is paid out without a tap, and so is a bank that was paid for and not paid out yet, which
// is never offered for a second payment.
void PiggyBankViewPopupGraphics::CloseablePopupAfterOpeningSetup() {
    const auto popups = PiggyBankPopups::Instance();
    // The same count that Buy checks before asking the store; a product with no entry reads as 0.
    const bool isCounted = Get<IPersistentData>()->GetValue<int>(level_.GetProductId(), 0) > 0;
    // Runs on its own and closes the popup at its end, whether or not anything was paid out.
    if (popups->levelToBuy_ || isCounted) popups->GivePurchasedPiggyBankRewards(RefTo(this));
}

void PiggyBankViewPopupGraphics::LockForRewards() {
    buyButton->SetInteractable(false);
    DisableCloseButtons();
}

Task<> PiggyBankViewPopupGraphics::PlayBreakAnimation(PiggyBankSize size) {
    // Waits for the end, so that the crystals fly only after the bank has broken.
    co_await popupAnimationController->PlayAndWait(GetBreakAnimationName(EnumName(size)));
}

Routine PiggyBankViewPopupGraphics::BeforeCloseRoutine() {
    // Taken out before it is called, so it runs once at most, and a new callback stored during the
    // call is not wiped.
    if (const auto onClose = std::exchange(PiggyBankPopups::Instance()->onViewPopupClose_, {})) onClose();
    co_await CloseablePopupGraphics::BeforeCloseRoutine();
}

void PiggyBankViewPopupGraphics::AfterClosure() {
    // Lets GivePurchasedPiggyBankRewards go on to the next level's unlock popup.
    PiggyBankPopups::Instance()->isViewPopupOpen_ = false;
    Get<IGlobalHud>()->ShowCharacterButton();
}

// Removed from outside, it gets no AfterClosure.
void PiggyBankViewPopupGraphics::OnDestroy() {
    // Find gives null when the services went first; a popup already closing leaves the flag alone
    // here.
    if (const auto popups = PiggyBankPopups::Find(); popups && !IsClosing()) popups->isViewPopupOpen_ = false;
}

REGISTER_QML_TYPES(PiggyBankProgressBarGraphics, PiggyBankViewPopupGraphics);

}  // namespace vellmoor
