/*
 * Draws one place of an emblem row and plays the animator states that belong to its emblem. Setup
 * decides whether the place holds an emblem; without one, activation, reset and tap return at
 * once. An activation plays the animation for the activation type, marks the view as activated and
 * settles into an idle state, and that mark decides whether the emblem then looks spent. The
 * battle variant runs the same setup and then picks a look from the charges.
 */
#include "inventory/emblems/emblem_graphics.h"

#include "combat/engine/i_combat_initializer.h"
#include "combat/tooltips/combat_tooltip_graphics.h"
#include "core/game_services.h"
#include "inventory/emblems/emblem_tooltip_popup_graphics.h"
#include "inventory/emblems/i_equipment_emblem_service.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

REGISTER_QML_TYPES(EmblemGraphics, InCombatEmblemGraphics);

using enum EmblemActivationType;
using enum EmblemGraphicsAnimationState;

QString EmblemGraphics::GetAnimationState(EmblemGraphicsAnimationState state) {
    // The position in the array is the numeric value of the state, so value 2 gives
    // emblem_counter. The order must follow the enum, and at() throws for a value of 8 or more.
    constexpr std::array kNames{"Emblem_idle",      "Emblem_deactived",      "emblem_counter", "emblem_adventure",
                                "emblem_encounter", "emblem_counter_active", "Emblem_actived", "emblem_counter_00"};
    return kNames.at(static_cast<std::size_t>(state));
}

void EmblemGraphics::OnCreate() {
    tooltipButton->OnClick.Subscribe(this, &EmblemGraphics::OpenTooltipButton);
}

void EmblemGraphics::Setup(Ref<ActiveEmblem> emblem, const QString& icon, const QString& abilityTier,
                           const QString& tooltip, int index) {
    emblemRoot->setY(index % 2 == 0 ? 0 : height() - emblemRoot->height());
    // A missing icon drops the emblem as well, so from here on a null myEmblem_ is the one sign of
    // an empty place.
    myEmblem_ = icon.isEmpty() ? nullptr : std::move(emblem);
    emblemHolder->setVisible(myEmblem_ != nullptr);
    if (!myEmblem_) return;
    emblemHolder->SetSource(icon);
    tier_ = abilityTier;
    tooltipDescription_ = tooltip;
}

Routine EmblemGraphics::PlayEmblemActivation() {
    if (!myEmblem_) co_return;
    co_await ActivateEmblem();
    // Set before the idle is chosen, because PlayCorrectIdle reads it to tell a spent emblem from
    // a ready one.
    hasActivated_ = true;
    PlayCorrectIdle();
}

Routine EmblemGraphics::ActivateEmblem() {
    switch (myEmblem_->ActivationType) {
        case Adventure:
            co_await ActivationAnim(AdventureActivation);
            break;
        case Encounter:
        case Reactive:
            co_await ActivationAnim(EncounterActivation);
            break;
        case Counter: {
            const int full = Get<IEquipmentEmblemService>()->GetInitialCharges(myEmblem_->Type, myEmblem_->EmblemLevel);
            // The counter equals the initial charges when a new round begins. With 3 initial
            // charges, a counter of 3 plays the text change and then the activation, while a
            // counter of 2 plays the text change alone.
            const bool hasComeRound = UpdateCounterText() == full;
            co_await ActivationAnim(CounterTextChange);
            if (hasComeRound) co_await ActivationAnim(CounterActivation);
            break;
        }
        case OutOfCombat:
            break;
    }
}

// A hidden animator stands still, and the battle must not wait for it.
Routine EmblemGraphics::ActivationAnim(EmblemGraphicsAnimationState state) {
    const Task<> played = animator->PlayAndWait(GetAnimationState(state));
    co_await Until([&] { return played.IsCompleted() || !IsActive(); });
}

void EmblemGraphics::PlayCorrectIdle() {
    const EmblemActivationType type = myEmblem_->ActivationType;
    // Reactive emblems are not spent by acting and go back to Idle; counters have an idle of their
    // own whatever the mark says.
    const bool isSpent = hasActivated_ && (type == Adventure || type == Encounter);
    animator->Play(GetAnimationState(type == Counter ? CounterIdle : isSpent ? DeactivatedIdle : Idle));
}

void EmblemGraphics::StartOfCombatReset() {
    if (!myEmblem_) return;
    UpdateCounterText();
    // An adventure emblem keeps its mark, so it still looks spent in the next combat.
    if (myEmblem_->ActivationType != Adventure) hasActivated_ = false;
    PlayCorrectIdle();
}

int EmblemGraphics::UpdateCounterText() {
    const int counter =
        Get<IEquipmentEmblemService>()->GetEmblemCounterUntilEffectTrigger(myEmblem_->Type, myEmblem_->EmblemLevel);
    counterText->SetText(QString::number(counter));
    return counter;
}

void EmblemGraphics::OpenTooltipButton() {
    if (!myEmblem_) return;
    Get<ITouchBlockerService>()->UnblockTouch();
    const TooltipOpenData data{
        .Type = CombatTooltipType::EmblemTooltip,
        .Icon = emblemHolder->Source(),
        .Title = QString("%1 (%2)").arg(Get<IEquipmentEmblemService>()->GetEmblemName(myEmblem_->Type), tier_),
        .Description = tooltipDescription_};
    // A registered combat initializer is what tells a battle from the other screens.
    if (GameServices::GetService<ICombatInitializer>()) {
        OpenCombatTooltip(data);
    } else {
        EmblemTooltipPopupGraphics::Open(data);
    }
}

void InCombatEmblemGraphics::Setup(Ref<ActiveEmblem> emblem, const QString& icon, const QString& abilityTier,
                                   const QString& tooltip, int index) {
    EmblemGraphics::Setup(std::move(emblem), icon, abilityTier, tooltip, index);
    if (!myEmblem_) return;
    const auto state = Get<IEquipmentEmblemService>()->GetInitialAnimationStateForEmblem(
        myEmblem_->Type, myEmblem_->EmblemLevel, myEmblem_->Charges);
    animator->Play(GetAnimationState(state));
    // Restores the mark for an adventure emblem that is already spent; otherwise
    // StartOfCombatReset would show it as Idle.
    hasActivated_ = state == DeactivatedIdle && myEmblem_->ActivationType == Adventure;
}

}  // namespace vellmoor
