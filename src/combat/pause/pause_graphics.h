#pragma once

#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// Stops the battle's clock, and offers its options and giving up.
class PauseGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static inline bool CanPause = false;

    static Task<> Open();
    // Apply the chosen game speed, and take it back.
    static void TurnGameAcceleratorOn();
    static void TurnGameAcceleratorOff();

    VIEW_REF(Button, giveUpButton)
    VIEW_REF(Toggle, bgmToggle)
    VIEW_REF(Toggle, sfxToggle)
    VIEW_REF(Toggle, comboToggle)
    // For 1x, 1.5x and 2x.
    VIEW_LIST(Toggle, gameSpeedToggles)
    VIEW_REF(Label, gameVersionLabel)
    VIEW_REF(Label, playerIdLabel)

private:
    void AwakeFirstSetup() override;
    void CloseablePopupAfterOpeningSetup() override;
    void AfterClosure() override;
    void OnDestroy() override;

    void ShowOptions();
    void GiveUp();

    bool isGivingUp_ = false;
};

}  // namespace vellmoor
