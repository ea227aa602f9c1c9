#pragma once

#include "platform/animation/animator.h"
#include "ui/kit/button.h"

namespace vellmoor {

// The button that ends the turn. In QML it is `ReadyButton`.
class ReadyButtonGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, button)
    VIEW_REF(QQuickItem, readyState)
    VIEW_REF(QQuickItem, waitState)
    VIEW_REF(Animator, animator)

    Event<>& OnClick() { return button->OnClick; }
    void SetState(bool active);
    void CallForAttention();
    // While the turn cannot be ended, for a card that could not be played either.
    void FlashWait();
    void TryResetReadyButtonToAnimationMode();

private:
    bool isCallingForAttention_ = false;
};

namespace EncounterProgressTextSetter {

// Writes "3/10". If either number is -1, both come from the run.
void SetCurrentRunProgressText(Label* label, int currentEncounter, int totalEncounters, bool isVictory);

}  // namespace EncounterProgressTextSetter

class ProgressBarUpdater : public View {
    Q_OBJECT

public:
    // From 0 to 1.
    virtual void UpdateProgress(float progress) = 0;
};

// Stretches its target, from the target's transform origin.
class ScaledProgressBarUpdater : public ProgressBarUpdater {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, scaleTarget)

    void UpdateProgress(float progress) override;
};

// A reward of coins that can be doubled once. In QML it is `SoftCurrencyReward`.
class SoftCurrencyRewardGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, amountLabel)
    VIEW_REF(Animator, animator)

    void Setup(int baseReward);
    void Upgrade();

    bool IsUpgradable() const { return !isUpgraded_; }
    int BaseReward() const { return baseReward_; }
    int TotalReward() const { return isUpgraded_ ? 2 * baseReward_ : baseReward_; }
    int RewardBonus() const { return TotalReward() - baseReward_; }

private:
    int baseReward_ = 0;
    bool isUpgraded_ = false;
};

// For the cues of authored animations.
class VibrationController : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void VibrationTrigger();
};

}  // namespace vellmoor
