#pragma once

#include "combat/tooltips/tooltip_open_data.h"
#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "ui/kit/button.h"

namespace vellmoor {

// An icon, a heading and a text, for a popup outside battle to lay out.
class EmblemInfoHolderGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, iconImage)
    VIEW_REF(Label, title)
    VIEW_REF(Label, description)

    virtual void SetupTooltipData(const TooltipOpenData& data);
};

// The same with a second icon and a count. In QML: TooltipInfo.
class TooltipInfoHolderGraphics : public EmblemInfoHolderGraphics {
    Q_OBJECT

public:
    VIEW_REF(Picture, secondaryIconImage)
    VIEW_REF(QQuickItem, turnHolder)
    VIEW_REF(Label, turnNumber)

    void SetupTooltipData(const TooltipOpenData& data) override;
};

// Explains a tapped status, intent, passive or emblem. In QML: CombatTooltip, which fills the stage.
class CombatTooltipGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, panelRoot)
    VIEW_REF(Animator, combatToolTipAnimator)
    VIEW_REF(Button, closeCombatTooltip)
    VIEW_REF(TooltipInfoHolderGraphics, enemyStatusTooltip)
    VIEW_REF(TooltipInfoHolderGraphics, enemyTellingTooltip)
    VIEW_REF(TooltipInfoHolderGraphics, playerStatusTooltip)
    VIEW_REF(TooltipInfoHolderGraphics, playerEmblemTooltip)

    Routine OpenTooltip(TooltipOpenData data);
    Routine CloseTooltip();
    void CloseTooltipCall();

private:
    void OnCreate() override;
    TooltipInfoHolderGraphics* HolderOf(CombatTooltipType type) const;
    bool IsOnEnemySide() const;
    void ShowOnly(const QQuickItem* holder);

    CombatTooltipType currentActiveTooltip_ = CombatTooltipType::None;
    RoutineHandle closing_;
};

}  // namespace vellmoor
