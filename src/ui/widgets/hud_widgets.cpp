/*
 * Updates small widgets on request: a button's ready and wait looks, a progress text, a stretched
 * bar, a coin reward and a vibration cue. Between calls they remember only whether the button is
 * calling for attention, and the base reward with its upgrade.
 */
#include "ui/widgets/hud_widgets.h"

#include "core/game_services.h"
#include "platform/animation/distortion.h"
#include "platform/system/haptics.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

void ReadyButtonGraphics::SetState(bool active) {
    button->SetInteractable(active);
    readyState->setVisible(active);
    waitState->setVisible(!active);
}

void ReadyButtonGraphics::CallForAttention() {
    animator->Play("CallForAttention");
    isCallingForAttention_ = true;
}

void ReadyButtonGraphics::FlashWait() {
    if (button->IsInteractable()) return;
    // The cue replaces the attention animation, so a later reset has nothing to end.
    isCallingForAttention_ = false;
    animator->Play("WaitCue");
}

void ReadyButtonGraphics::TryResetReadyButtonToAnimationMode() {
    // Reads and clears the flag in one step, so repeated resets do not restart "Normal".
    if (std::exchange(isCallingForAttention_, false)) animator->Play("Normal");
}

void EncounterProgressTextSetter::SetCurrentRunProgressText(Label* label, int currentEncounter, int totalEncounters,
                                                            bool isVictory) {
    if (currentEncounter == -1 || totalEncounters == -1) {
        const auto progression = Get<IProgressionManager>();
        totalEncounters = progression->GetCombatStagesCount();
        // A victory shows the full count, such as 10/10, whatever the current index is.
        currentEncounter = isVictory ? totalEncounters : progression->GetCurrentCombatIndex();
    }
    label->SetText(QString("%1/%2").arg(currentEncounter).arg(totalEncounters));
}

void ScaledProgressBarUpdater::UpdateProgress(float progress) {
    Distortion::Of(scaleTarget).SetScaleX(progress);
}

void SoftCurrencyRewardGraphics::Setup(int baseReward) {
    baseReward_ = baseReward;
    // Lets a view that is set up again be upgraded again.
    isUpgraded_ = false;
    amountLabel->SetText(QString::number(TotalReward()));
}

void SoftCurrencyRewardGraphics::Upgrade() {
    animator->Play("gold_upgrade");
    // Must precede the label, which reads TotalReward: a base of 50 then shows 100, and a second
    // upgrade still shows 100.
    isUpgraded_ = true;
    amountLabel->SetText(QString::number(TotalReward()));
}

void VibrationController::VibrationTrigger() {
    Guarded(Haptics::Vibrate);
}

REGISTER_QML_TYPES(ReadyButtonGraphics, ScaledProgressBarUpdater, SoftCurrencyRewardGraphics, VibrationController);

}  // namespace vellmoor
