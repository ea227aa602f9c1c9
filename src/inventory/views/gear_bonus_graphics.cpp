/*
 * Fills three labels once, when the view is created, with the power of the equipped items as the
 * inventory service reports them.
 */
#include "inventory/views/gear_bonus_graphics.h"

#include "core/game_services.h"
#include "inventory/i_inventory_service.h"

namespace vellmoor {
namespace {

// A slot without an item reads "+0"; a power of 35 reads "+35".
QString Bonus(const Ref<Equipment>& item) {
    return '+' + QString::number(item ? item->GetPower() : 0);
}

}  // namespace

void GearBonusGraphics::OnCreate() {
    Start(ShowBonuses());
}

Routine GearBonusGraphics::ShowBonuses() {
    const EquippedEquipments worn = co_await Get<IInventoryService>()->GetEquippedEquipments();
    attackLabel->SetText(Bonus(worn.Attack));
    defenseLabel->SetText(Bonus(worn.Defense));
    healthLabel->SetText(Bonus(worn.Health));
}

REGISTER_QML_TYPES(GearBonusGraphics);

}  // namespace vellmoor
