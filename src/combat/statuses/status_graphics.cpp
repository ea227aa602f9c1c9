/*
 * Drives the icon of one status, from its entrance to its removal. SetupGraphics must come first:
 * it fills Data, subscribes the icon to its events and sets the pictures that the other methods
 * use. From then on a change of charges updates the number by itself, while the animations are
 * started by whoever changes the status and end in an idle state.
 */
#include "combat/statuses/status_graphics.h"

#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_library.h"
#include "combat/tooltips/tooltip_open_data.h"
#include "core/game_services.h"

namespace vellmoor {

REGISTER_QML_TYPES(StatusGraphics);

namespace {

constexpr auto kStatusIn = "StatusIn";

}  // namespace

Routine StatusGraphics::SetupGraphics(StatusActivationSettings settings, Ref<const StatusLibraryEntry> statusEntry,
                                      std::function<void(SpecialStatus)> onFullyConsumed) {
    // This replaces Data as a whole, its events included, so the subscriptions have to come after
    // it.
    Data = {settings, statusEntry->Classification, statusEntry->HasStackableAnimation, statusEntry->IsInfinite};
    Data.OnChargesChange.Subscribe(this, &StatusGraphics::OnChargesUpdate);
    Data.OnFullyConsumed.Subscribe(this, std::move(onFullyConsumed));
    // Building Data raises no event, so the first number is written by hand.
    OnChargesUpdate();
    // An infinite status shows no number, unless it is a charging one.
    stackHolder->setVisible(!statusEntry->IsInfinite || settings.IsChargingStatus);
    baseIcon->SetSource(statusEntry->defaultIcon);
    iconAfterStackChange->SetSource(statusEntry->GetStackedIcon());
    setProperty("classification", EnumName(Data.StatusClass));
    tooltipButton->setObjectName((isPlayer ? "hero" : "enemy") + EnumName(Data.StatusType));

    // Subscribed before the wait, so that the icon still explains itself if its activation is cut short.
    tooltipButton->OnClick.Subscribe(this, [this] {
        // A press during the entrance is ignored.
        if (animator->CurrentState() == kStatusIn && animator->HasFinished()) OpenTellingTooltip();
    });
    co_await animator->WaitForState(kStatusIn);
}

Routine StatusGraphics::AnimationToUpdateCharges() {
    co_await statusAnimator->PlayAndWait(Data.IsStackable ? "stack" : "nostack");
    // The stacked picture takes over only once the animation has ended. The tooltip takes its
    // picture from `baseIcon` too, so it changes with it.
    if (Data.IsStackable) baseIcon->SetSource(iconAfterStackChange->Source());
    PlayCorrectIdle();
}

Routine StatusGraphics::IncrementChargeSpecialAnimation() {
    return PlayThenIdle("Chargin+");
}

Routine StatusGraphics::DecrementChargeSpecialAnimation() {
    return PlayThenIdle("Chargin-");
}

Routine StatusGraphics::PlayThenIdle(QString state) {
    co_await statusAnimator->PlayAndWait(state);
    PlayCorrectIdle();
}

void StatusGraphics::PlayCorrectIdle() {
    statusAnimator->Play(Data.IsChargingStatus ? "chargin_idle" : "stackidle");
}

void StatusGraphics::OnChargesUpdate() {
    // Kept for the tooltip as well, which shows it as its turn number.
    stackSize_ = Data.Charges();
    stack->SetText(QString::number(stackSize_));
}

void StatusGraphics::OpenTellingTooltip() {
    const auto entry = Get<IStatusService>()->GetStatusEntry(Data.StatusType, Data.Owner);
    OpenCombatTooltip(
        {.Type = isPlayer ? CombatTooltipType::PlayerStatusToolTip : CombatTooltipType::EnemyStatusToolTip,
         .Icon = baseIcon->Source(),
         .Title = entry->GetStatusTitle(),
         .Description = entry->GetStatusDescription(Data),
         .Turn = stackSize_,
         .IsInfinite = Data.IsInfinite});
}

void StatusGraphics::Deactivate() {
    // A behaviour may still write to these numbers, which must not end a newer status of the same kind.
    Data.OnFullyConsumed.Clear();
    Destroy(this);
}

void StatusGraphics::StatusExpired() {
    // Unlike Deactivate, this leaves the listeners of OnFullyConsumed in place.
    Destroy(this);
}

}  // namespace vellmoor
