/*
 * Keeps a whole-number copy of one credit's balance and draws it: as a plain label, or for energy
 * as a label, a bar and a countdown. Balance changes arrive in SyncAmount, which filters them
 * before SetCurrentAmount stores the number and calls the virtual UpdateView. The energy variant
 * draws only while active, and each redraw restarts its countdown, which asks the service for a
 * sync once the time has run out.
 */
#include "ui/hud/currency_holder_graphics.h"

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "economy/i_energy_service.h"
#include "platform/system/application.h"
#include "ui/time/time_span_formatter.h"

namespace vellmoor {

void CurrencyHolderGraphics::OnCreate() {
    SetCurrentAmount(Get<ICredits>()->GetCreditValue(currencyType));
    Get<ICredits>()->CreditChangedEvent.Subscribe(this, &CurrencyHolderGraphics::SyncAmount);
}

void CurrencyHolderGraphics::SetAutoUpdate(bool shouldAutoUpdate) {
    autoUpdate = shouldAutoUpdate;
    SyncAmount(currencyType);
}

void CurrencyHolderGraphics::SyncAmount(const QString& creditName) {
    // The event is raised for other credits too, hence the name test. While autoUpdate is off, the
    // number moves only through IncrementCurrentAmount.
    if (autoUpdate && creditName == currencyType) SetCurrentAmount(Get<ICredits>()->GetCreditValue(creditName));
}

void CurrencyHolderGraphics::SetCurrentAmount(double amount) {
    using Limits = std::numeric_limits<int>;
    // Clamped first, because casting a double outside the range of int is undefined: a balance of
    // 3e9 shows as 2147483647.
    currentAmount_ = static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
    UpdateView();
}

void CurrencyHolderGraphics::UpdateView() {
    // Plain digits in every language; prices elsewhere are grouped, a wallet is not.
    amountLabel->SetText(QString::number(currentAmount_));
}

void EnergyHolderGraphics::OnEnable() {
    // Not on creation: the HUD is older than the energy service.
    if (!std::exchange(followsRefills_, true)) {
        Get<IEnergyService>()->OnRefillSync.Subscribe(this, &EnergyHolderGraphics::UpdateView);
        Application::OnFocus.Subscribe(this, [this](bool hasFocus) {
            if (hasFocus) UpdateView();
        });
        Get<IEnergyService>()->SyncRefill();
    }
    CurrencyHolderGraphics::OnEnable();
    // The base call redraws only with autoUpdate on, and OnDisable has stopped the countdown, so
    // it is started again here in either case.
    UpdateView();
}

void EnergyHolderGraphics::UpdateView() {
    if (!IsActive()) return;
    const int maximum = Get<IEnergyService>()->GetMaxEnergy();
    amountLabel->SetText(Format("{0}/{1}", CurrentAmount(), maximum));
    sliderObject->SetMaximum(static_cast<float>(maximum));
    sliderObject->SetValue(static_cast<float>(CurrentAmount()));
    // Without this, an older countdown would go on writing to the same label.
    timer_.StopAll();
    timer_.Start(CountDownToRefill());
}

Routine EnergyHolderGraphics::CountDownToRefill() {
    const auto energy = Get<IEnergyService>();
    qint64 remaining = co_await energy->GetRefillRemainingTime();
    timerLabel->setVisible(energy->IsWaitingForRefill() && remaining > 0);
    for (; remaining > 0; --remaining) {
        timerLabel->SetText(TimeSpanFormatter::Named(timeFormatter)->GetDisplayTime(remaining));
        co_await RealSeconds(1);
    }
    // A sync in the very second in which the interval ends pays nothing yet, so go on asking.
    while (energy->IsWaitingForRefill()) {
        co_await energy->SyncRefill();
        co_await RealSeconds(1);
    }
}

REGISTER_QML_TYPES(CurrencyHolderGraphics, EnergyHolderGraphics);

}  // namespace vellmoor
