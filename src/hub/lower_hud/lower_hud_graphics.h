#pragma once

#include "hub/lower_hud/menu_button.h"
#include "platform/records/enum_names.h"
#include "ui/hud/i_lower_hud_service.h"

namespace vellmoor {

NAMED_ENUM(MenuSection, None, Adventure, Inventory, Store, ChaosChallenge, ProgressionTrack);

// The row of sections at the foot of the hub's screens. In QML it is `LowerHud`.
class LowerHudGraphics : public View, public ILowerHudService {
    Q_OBJECT

public:
    // The name of the MenuSection of the screen that carries the bar.
    VIEW_VALUE(QString, screen, "None")
    VIEW_LIST(MenuButton, sectionMenuButtons)

    void UpdateLowerHud(bool skipIfAlreadyOn) override;
    Task<> UpdateInventoryNotification(bool skipIfAlreadyOn) override;
    void LockLowerHud() override;
    void UnlockLowerHud() override;

private:
    void OnCreate() override;
    void OnStart() override { UpdateLowerHud(false); }
    void OnDestroy() override;
    MenuButton& ButtonOf(MenuSection section) const;
    Routine RefreshBadges(bool skipIfAlreadyOn);
    Task<bool> DeservesBadge(MenuSection section) const;

    RoutineHandle refresh_;
};

}  // namespace vellmoor
