#pragma once

#include "run/events/event_widgets.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The sealed pack in front of the card shop. The player opens it for energy, or skips it.
class PopupTrainingCardPackGraphics : public PopupGraphics {
    Q_OBJECT

public:
    Event<> OnSkipPack;
    Event<> OnOpenPack;

    VIEW_REF(Button, openPackButton)
    VIEW_REF(Button, buyEnergyRefillButton)
    VIEW_REF(Button, skipPackButton)
    // With the states "open" and "skip".
    VIEW_REF(Animator, packTimeline)
    VIEW_REF(PitStopImpAnimatorGraphics, impCharacter)
    VIEW_REF(Label, balloonTextLocalize)

    static void SetupWallets();
    // For a shop that the run left with its pack open: the pack is gone, and nothing is offered or spent again. Before
    // the panel's opening.
    void ShowAsOpened() { hasChoseOption_ = true; }

private:
    void PostOpenAnimationSetup() override;
    void TryToUnlockCardPack();
    void OpenCardPack();
    void BuyEnergyRefill();
    void SkipPackOpening();

    bool hasChoseOption_ = false;
};

}  // namespace vellmoor
