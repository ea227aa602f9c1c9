/*
 * Keeps the tooltip data handed over at opening until the popup is up, then fills its block and
 * slides it in, and slides it out again on closing.
 */
#pragma once

#include "combat/tooltips/combat_tooltip_graphics.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// Explains an emblem outside battle.
class EmblemTooltipPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static Task<> Open(TooltipOpenData openData);

    VIEW_REF(EmblemInfoHolderGraphics, playerEmblemTooltip)
    VIEW_REF(Animator, animator)

private:
    void CloseablePopupAfterOpeningSetup() override;
    Routine BeforeCloseRoutine() override;
    Routine BlockTouchAndAnimate(QString animState);

    TooltipOpenData tooltipOpenData_;
};

}  // namespace vellmoor
