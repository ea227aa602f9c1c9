#pragma once

#include <QPointer>

#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "ui/hud/fly_in_spawners.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

struct FeatureUnlockConfig;

// Announces one feature that has just unlocked. On closing, the feature's icon flies to where the feature lives on the
// screen and brings that item back into sight.
class FeatureUnlockPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // True once the player has seen the popup and it has gone; false when the feature has nowhere to fly to on this
    // screen, or the popup was taken away before it closed, so that it is offered again later.
    static Task<bool> OpenAndWaitForClosure(Ref<FeatureUnlockConfig> config);

    VIEW_REF(Picture, featureImage)
    VIEW_REF(Label, featureNameText)
    // What hides while the icon flies.
    VIEW_REF(QQuickItem, popupGraphicsGroup)
    // Where a feature's own animation goes, in place of its icon.
    VIEW_REF(QQuickItem, animationHolder)
    VIEW_REF(FeatureIconToHolderSpawnerProvider, currencyToHolderSpawner)
    VIEW_REF(Button, continueButton)

private:
    void AwakeFirstSetup() override;
    void CloseablePopupAfterOpeningSetup() override;
    Routine BeforeCloseRoutine() override;
    void OnDestroy() override;

    Ref<FeatureUnlockConfig> config_;
    QPointer<QQuickItem> iconTarget_;
    bool wasShown_ = false;
};

}  // namespace vellmoor
