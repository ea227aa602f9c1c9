#pragma once

#include "combat/engine/combat_mode_type.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The hero's triumph over a world's boss or a challenge. The end-of-run screen follows.
class PopupEndGameFinalGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static Task<> Open(CombatModeType mode);

private:
    void AfterClosure() override;
};

// A victory panel that a popup may hold. It replaces that popup by the final one. In QML: VictoryPanel.
class PopupEndGameGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, nextButton)

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> NextScreen();

    bool isLeaving_ = false;
};

}  // namespace vellmoor
