/*
 * Shows an enemy's next action in a balloon: pictures, a value and the animation states for
 * opening, resting and closing. SetTelling stores the action, fills the balloon and opens it;
 * later status changes refresh the contents through UpdateTellingStatusModifier. Every state
 * change passes through Play, whose counter lets a waiting routine notice that another state has
 * taken over.
 */
#include "combat/enemies/views/telling_balloon_graphics.h"

#include "combat/enemies/enemy_config.h"
#include "combat/tooltips/tooltip_open_data.h"
#include "core/logging/i_logger.h"

namespace vellmoor {
namespace {

// How far into its opening the balloon is at full size: one that is open already only bounces.
constexpr double kFullyGrown = 0.35;

void ShowPicture(Picture* picture, const QString& source) {
    picture->SetSource(source);
    picture->setVisible(!source.isEmpty());
}

}  // namespace

// The status holder is stored first because SetTelling already needs it. The action is kept by
// pointer and read again on updates and clicks, so it must stay valid meanwhile.
void TellingBalloonGraphics::Setup(const IStatusHolderGraphics* statusHolder, const EnemyAction* action) {
    statusHolder_ = statusHolder;
    tellingButton->OnClick.Subscribe(this, &TellingBalloonGraphics::OpenTellingTooltip);
    Start(SetTelling(action));
}

void TellingBalloonGraphics::Preload(const EnemyAction& action) const {
    const Telling telling = action.Intention->Tell(action, statusHolder_);
    for (const auto& [source, picture] :
         {std::pair(telling.MainImage, actionIcon), std::pair(telling.SecondaryImage, secondaryImage),
          std::pair(telling.SecondImage, secondImage)}) {
        if (!source.isEmpty()) Picture::Preload(source, picture->size());
    }
}

Routine TellingBalloonGraphics::SetTelling(const EnemyAction* action) {
    ActionBehaviour = action;
    // Set before the opening, which goes on to this idle when it ends.
    IdleAnimation = ShowTelling().IdleAnimation;
    co_await SetTellingToggleAnimationState(true);
}

Routine TellingBalloonGraphics::SetTellingToggleAnimationState(bool isOn) {
    const bool wasOpen = std::exchange(isOpen_, isOn);
    tellingButton->setEnabled(isOn);
    // Closing a closed balloon plays nothing. Opening an open one starts at 0.35, so it bounces
    // instead of growing again.
    if (!isOn && !wasOpen) co_return;
    Play(isOn ? TellingStates::TellingIn : OutAnimation, isOn && wasOpen ? kFullyGrown : 0);
    const int number = statesPlayed_;
    co_await animator->WaitForEnd();
    // If the count was 7 after Play and is 8 now, a newer state has started during the wait, and
    // this call must not override it.
    if (number == statesPlayed_) Play(isOn ? IdleAnimation : TellingStates::TellingOff);
}

void TellingBalloonGraphics::UpdateTellingStatusModifier() {
    if (!isOpen_) return;
    // Compared before IdleAnimation is overwritten. A balloon still opening is not interrupted; it
    // picks up the new idle when it finishes.
    const bool isResting = animator->CurrentState() == IdleAnimation;
    IdleAnimation = ShowTelling().UpdatedIdleAnimation;
    if (isResting && animator->CurrentState() != IdleAnimation) Play(IdleAnimation);
}

Routine TellingBalloonGraphics::PlayActivationAnim(QString activationAnim) {
    if (activationAnim.isEmpty()) co_return;
    Play(activationAnim);
    co_await animator->WaitForEnd();
}

// The description is built at the click, so it reflects the statuses of that moment.
void TellingBalloonGraphics::OpenTellingTooltip() {
    const EnemyActionIntention& intention = *ActionBehaviour->Intention;
    OpenCombatTooltip({.Type = CombatTooltipType::EnemyTellingToolTip,
                       .Icon = intention.MainImage,
                       .SecondaryIcon = intention.SecondaryImage,
                       .Title = intention.GetActionTellingTooltipTitle(),
                       .Description = intention.GetActionTellingTooltipDescription(*ActionBehaviour, statusHolder_)});
}

Telling TellingBalloonGraphics::ShowTelling() {
    const Telling telling = ActionBehaviour->Intention->Tell(*ActionBehaviour, statusHolder_);
    ShowPicture(actionIcon, telling.MainImage);
    ShowPicture(secondaryImage, telling.SecondaryImage);
    ShowPicture(secondImage, telling.IsDoubleIcon ? telling.SecondImage : QString());
    valueLabel->setVisible(telling.Value.has_value());
    const QString times = telling.Hits > 1 ? QString("×%1").arg(telling.Hits) : QString();
    // Negative values show as 0, and hits appear only above one: value 4 with 3 hits reads "4×3",
    // value -2 with 1 hit reads "0".
    if (telling.Value) valueLabel->SetText(QString::number(std::max(0, *telling.Value)) + times);
    // An empty name keeps the closing animation set earlier.
    if (!telling.OutAnimation.isEmpty()) OutAnimation = telling.OutAnimation;
    return telling;
}

void TellingBalloonGraphics::Play(const QString& state, double from) {
    ++statesPlayed_;
    animator->Play(state, from);
    LeaveBreadcrumb("Telling Animator State: " + state);
}

REGISTER_QML_TYPES(TellingBalloonGraphics);

}  // namespace vellmoor
