#pragma once

#include <QString>

namespace vellmoor {

enum class CombatTooltipType { None, EnemyStatusToolTip, PlayerStatusToolTip, EnemyTellingToolTip, EmblemTooltip };

// What a tooltip says. Icons are picture addresses, and the texts are already localized.
struct TooltipOpenData {
    CombatTooltipType Type = CombatTooltipType::None;
    QString Icon;
    QString SecondaryIcon;
    QString Title;
    QString Description;
    // Turns or stacks; negative for none.
    int Turn = -1;
    bool IsInfinite = false;
};

// Opens the battle screen's tooltip, if it is the player's turn.
void OpenCombatTooltip(const TooltipOpenData& data);

}  // namespace vellmoor
