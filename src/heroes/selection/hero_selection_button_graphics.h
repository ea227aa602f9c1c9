#pragma once

#include "platform/assets/picture.h"
#include "ui/hud/hero_shortcut_graphics.h"
#include "ui/kit/button.h"

namespace vellmoor {

// The selected hero's face on the HUD, which leads to the hero screen. In QML it is `HeroSelectionButton`.
class HeroSelectionButtonGraphics : public HeroShortcutGraphics {
    Q_OBJECT

public:
    VIEW_REF(Picture, selectedHeroPortrait)
    VIEW_REF(QQuickItem, heroSelectionAlert)
    VIEW_REF(Button, heroSelectionButton)

    Task<> UpdateVisuals() override;
    // The alert shows while the witch's unlock waits to be seen.
    Task<> ForceSetupAlert() override;

private:
    void OnCreate() override;
};

}  // namespace vellmoor
