#pragma once

#include "ui/popups/popup_graphics.h"
Q_MOC_INCLUDE("platform/animation/figure.h")
Q_MOC_INCLUDE("platform/assets/picture.h")
Q_MOC_INCLUDE("platform/text/label.h")

namespace vellmoor {

class Figure;
class Label;
class Picture;

// The hero and the world's boss face each other for a moment. It closes by itself.
class PreBossPopupGraphics : public PopupGraphics {
    Q_OBJECT

public:
    // Completes when it has been pushed.
    static Task<> Open();

    VIEW_REF(QQuickItem, lair)
    VIEW_REF(Figure, bossImage)
    VIEW_REF(Picture, heroImage)
    VIEW_REF(Label, heroNameText)
    VIEW_REF(Label, bossNameText)

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override { Close(); }
};

}  // namespace vellmoor
