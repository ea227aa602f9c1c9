#pragma once

#include "cards/card_enums.h"
#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "ui/kit/button.h"

namespace vellmoor {

struct ComboConfig;

enum class ComboTokenState { Charged, Failed, Consumed };

// One colour of the combo's sequence.
class ComboTokenGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, icon)
    VIEW_REF(Animator, animator)

    void Setup(CardType type);
    void SetFulfilled(ComboTokenState state);

    CardType ComboType = CardType::None;
};

// Presents the combo as it is unleashed.
class ComboPopupGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Animator, animator)
    VIEW_REF(Picture, comboIcon)
    VIEW_REF(Picture, charForeground)
    VIEW_REF(Picture, charBackground)
    VIEW_REF(Label, comboName)
    VIEW_REF(Label, comboDescription)

    void Setup(const QString& foreground, const QString& background, const ComboConfig& config);
    Routine PlayAnimationAndDie();
};

// The combo's button, tokens and counter on the battle screen. Each hero has a QML type of its own.
class ComboInterfaceGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, tokensArea)
    VIEW_REF(Animator, animator)
    VIEW_REF(QQmlComponent, comboTokenPrefab)
    VIEW_REF(QQmlComponent, comboPopupPrefab)
    VIEW_REF(Picture, comboIcon)
    VIEW_REF(Label, counterText)
    VIEW_REF(Button, activationButton)
    VIEW_VALUE(QString, comboPopupForeground, {})
    VIEW_VALUE(QString, comboPopupBackground, {})
    // The parent of the popup, which the battle sets.
    VIEW_OPTIONAL_REF(QQuickItem, combatCanvas)

    void Setup(const ComboConfig& config);
    void CanUseCombo(bool allow) { allowCombo_ = allow; }

    // The colour that the sequence needs next; none, with an error in the log, once it is complete.
    std::optional<CardType> GetNextRequirement() const;
    int GetRequirementsAmount() const { return static_cast<int>(comboRequirements_.size()); }
    // Shows the first `index` tokens as charged.
    void SetActiveRequirement(int index, bool isFulfilled);
    void ResetComboCounter(bool isFulfilled);
    void SetCounterNumberText(int number);

    // The turns for which the button stays blocked.
    int ComboCooldown() const { return comboCooldown_; }
    void SetComboCooldown(int turns);
    bool IsComboBlocked() const { return comboCooldown_ > 0; }
    // The button is lit and not blocked.
    bool IsReady() const { return isAvailable_ && !IsComboBlocked(); }

    Routine PlayButtonActivation();
    Routine PlayButtonPressedAnimation();
    Routine PlayButtonDeactivated();
    Routine PlayActivatingComboAnimation(Ref<ComboConfig> config);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine PressButton();
    Routine Activate();

    std::vector<Ref<ComboTokenGraphics>> comboRequirements_;
    int fulfilledRequirements_ = 0;
    int comboCooldown_ = 0;
    bool comboInUse_ = false;
    // The button has the ready look.
    bool isAvailable_ = false;
    bool allowCombo_ = false;
};

}  // namespace vellmoor
