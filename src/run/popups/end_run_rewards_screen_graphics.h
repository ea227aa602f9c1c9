#pragma once

#include "ui/popups/popup_graphics.h"
Q_MOC_INCLUDE("platform/text/label.h")

namespace vellmoor {

class Label;

// How a run went and what it earned. Closing it clears the run and leaves the battle screen.
class EndRunRewardsScreenGraphics : public CloseablePopupGraphics {
    Q_OBJECT
    Q_PROPERTY(bool isVictory MEMBER isVictory_ NOTIFY outcomeChanged)

public:
    static Task<> Open(bool isVictory, bool isAtBoss);

    VIEW_REF(Label, progressText)
    VIEW_REF(Label, worldNumberText)
    VIEW_REF(Label, worldNameText)
    VIEW_REF(Label, playerWinRateNumberText)
    VIEW_REF(QQuickItem, highScoreBadge)
    VIEW_REF(QQuickItem, noRewardsTextObject)
    VIEW_REF(QQuickItem, lootIconsParent)
    // It has the properties `source` and `amount`.
    VIEW_REF(QQmlComponent, lootTemplate)
    VIEW_VALUE(int, intervalBetweenLootIconsMillis, 220)

Q_SIGNALS:
    void outcomeChanged();

private:
    Routine BeforeOpeningAnimation() override;
    void CloseablePopupAfterOpeningSetup() override;
    Routine BeforeCloseRoutine() override;
    Routine ShowWinRate();
    Routine SpawnLootIcons();

    bool isVictory_ = false;
    bool isAtBoss_ = false;
};

}  // namespace vellmoor
