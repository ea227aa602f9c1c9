#pragma once

#include "hub/main_menu/main_menu_graphics.h"
#include "support/harness.h"
#include "ui/hud/toggleables.h"

namespace vellmoor {

// Steps until the main menu's news and survey buttons have each decided whether they show, so that a hidden one is
// hidden for its reasons and not because it has not looked yet.
inline void AwaitMenuButtonsDecided(Harness& game) {
    game.RunUntil(
        [&] {
            const auto menus = game.FindAll<MainMenuGraphics>();
            if (menus.empty()) return false;
            const auto buttons = menus.front()->findChildren<ToggleableButtonGraphics*>();
            return buttons.size() == 2 && std::ranges::all_of(buttons, &ToggleableButtonGraphics::IsSetup);
        },
        "the main menu's buttons to decide");
}

}  // namespace vellmoor
