/*
 * Shows one of four holders on the battle screen's tooltip panel and hides it again.
 * OpenCombatTooltip finds the view through the combat initializer and starts its OpenTooltip
 * routine, which records the type, fills the matching holder and plays the entry animation.
 * Closing, by the button or the back action, plays the exit animation first and hides the panel
 * afterwards. Both directions pick their clip from currentActiveTooltip_, so CloseTooltip resets
 * it last.
 */
#include "combat/tooltips/combat_tooltip_graphics.h"

#include "combat/engine/i_combat_initializer.h"
#include "core/constants/sorting.h"
#include "platform/scene/placement.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

void OpenCombatTooltip(const TooltipOpenData& data) {
    const auto director = GameServices::GetService<ICombatInitializer>();
    if (!director) return;
    CombatTooltipGraphics* tooltip = director->GetCombatTooltipGraphics();
    tooltip->Start(tooltip->OpenTooltip(data));
}

void EmblemInfoHolderGraphics::SetupTooltipData(const TooltipOpenData& data) {
    iconImage->SetSource(data.Icon);
    title->SetText(data.Title);
    description->SetText(data.Description);
}

void TooltipInfoHolderGraphics::SetupTooltipData(const TooltipOpenData& data) {
    EmblemInfoHolderGraphics::SetupTooltipData(data);
    secondaryIconImage->SetSource(data.SecondaryIcon);
    secondaryIconImage->setVisible(!data.SecondaryIcon.isEmpty());
    if (data.Turn < 0) return;
    turnNumber->SetText(QString::number(data.Turn));
    turnHolder->setVisible(!data.IsInfinite);
}

void CombatTooltipGraphics::OnCreate() {
    closeCombatTooltip->OnClick.Subscribe(this, &CombatTooltipGraphics::CloseTooltipCall);
}

Routine CombatTooltipGraphics::OpenTooltip(TooltipOpenData data) {
    // Outside the player's turn nothing below runs, so a tooltip that is already open stays as it
    // is.
    if (!Get<ICombatInitializer>()->IsPlayerTurn()) co_return;
    // A close still playing its exit animation would otherwise go on to hide the panel and reset
    // the type under the tooltip that is opening.
    closing_.Stop();
    const auto flow = Get<IScreenFlowController>();
    // Opening over a tooltip that is still open would add a second back action, so the earlier one
    // is taken off first.
    flow->PopBackButtonAction(this);
    flow->PushBackButtonAction(this, [this] { CloseTooltipCall(); });

    SetSortingOrder(panelRoot, static_cast<int>(Sorting::HigherHud) + 1);
    panelRoot->setVisible(true);
    // Set before the animation, whose clip depends on it: EnemyTellingToolTip plays CT_Enemy_in,
    // EmblemTooltip plays CT_Player_in.
    currentActiveTooltip_ = data.Type;
    TooltipInfoHolderGraphics* holder = HolderOf(data.Type);
    ShowOnly(holder);
    if (!holder) co_return;

    // The scope lasts until the coroutine ends, which includes the whole entry animation.
    const TouchBlockedScope blocked("opening a tooltip");
    holder->SetupTooltipData(data);
    co_await combatToolTipAnimator->PlayAndWait(IsOnEnemySide() ? "CT_Enemy_in" : "CT_Player_in");
}

void CombatTooltipGraphics::CloseTooltipCall() {
    // A second tap during the exit animation does nothing, as the close under way will finish.
    if (!closing_.IsRunning()) closing_ = Start(CloseTooltip());
}

Routine CombatTooltipGraphics::CloseTooltip() {
    // Taken off before the animation, so a back press during the exit does not ask for another
    // close.
    Get<IScreenFlowController>()->PopBackButtonAction(this);
    co_await combatToolTipAnimator->PlayAndWait(IsOnEnemySide() ? "CT_Enemy_out" : "CT_Player_out");
    ShowOnly(nullptr);
    panelRoot->setVisible(false);
    currentActiveTooltip_ = CombatTooltipType::None;
}

TooltipInfoHolderGraphics* CombatTooltipGraphics::HolderOf(CombatTooltipType type) const {
    switch (type) {
        case CombatTooltipType::EnemyStatusToolTip:
            return enemyStatusTooltip;
        case CombatTooltipType::PlayerStatusToolTip:
            return playerStatusTooltip;
        case CombatTooltipType::EnemyTellingToolTip:
            return enemyTellingTooltip;
        case CombatTooltipType::EmblemTooltip:
            return playerEmblemTooltip;
        default:
            return nullptr;
    }
}

bool CombatTooltipGraphics::IsOnEnemySide() const {
    return currentActiveTooltip_ == CombatTooltipType::EnemyStatusToolTip ||
           currentActiveTooltip_ == CombatTooltipType::EnemyTellingToolTip;
}

// Null matches none of the four, so it hides them all.
void CombatTooltipGraphics::ShowOnly(const QQuickItem* holder) {
    for (QQuickItem* each : {enemyStatusTooltip, enemyTellingTooltip, playerStatusTooltip, playerEmblemTooltip}) {
        each->setVisible(each == holder);
    }
}

REGISTER_QML_TYPES(EmblemInfoHolderGraphics, TooltipInfoHolderGraphics, CombatTooltipGraphics);

}  // namespace vellmoor
