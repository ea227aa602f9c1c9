#pragma once

#include "ui/popups/popup_graphics.h"
Q_MOC_INCLUDE("platform/text/label.h")
Q_MOC_INCLUDE("run/map/progression_status_graphics.h")

namespace vellmoor {

class Label;
class ProgressionStatusGraphics;

// A lost run, how near the boss it ended, and a hint. Opening it clears the run.
class PopupDefeatGraphics : public PopupGraphics {
    Q_OBJECT

public:
    static Task<> Open();

    VIEW_REF(Button, retryButton)
    VIEW_REF(Button, goToMainMenuButton)
    VIEW_REF(Button, goToStoreButton)
    VIEW_REF(Label, progressionCountText)
    VIEW_REF(Label, battlesUntilBossText)
    VIEW_REF(Label, hintText)
    VIEW_REF(ProgressionStatusGraphics, progressionBar)
    // Text keys. The second list has the words for one battle, then for more.
    VIEW_VALUE(QStringList, hints, {})
    VIEW_VALUE(QStringList, battleUntilBossLocalization, {})

private:
    Routine BeforeOpeningAnimation() override;
    void PostOpenAnimationSetup() override;
    void StartClosing(Routine closing) override;
    void AfterClosure() override;
    void OnDestroy() override;
    void Leave(bool retries);

    bool retries_ = false;
};

}  // namespace vellmoor
