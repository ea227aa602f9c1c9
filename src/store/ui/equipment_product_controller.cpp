/*
 * Dresses an equipment product's card with an item tile in place of the plain icon. The tile is
 * assembled first, from the product's reward, and then the base card's set-up runs.
 */
#include "store/ui/equipment_product_controller.h"

#include "core/game_services.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"

namespace vellmoor {

Task<> StoreEquipIconAssembler::AssembleEquipIcon(Ref<ProductConfig> config) {
    const auto* reward = config->GetRewardData<ProductEquipRewardData>();
    if (!reward || !reward->EquipmentGachaEntry()) co_return;
    const Ref<EquipmentGachaEntry> granted = reward->EquipmentGachaEntry();
    auto item = std::make_shared<Equipment>();
    item->Level = 1;
    // On a later frame the first time the store shows the item.
    item->Entry = co_await granted->LoadEquipmentEntry();
    // The tile can be destroyed during the wait, and its frame must not be touched then.
    if (IsDestroyed()) co_return;
    item->AlreadySeen = true;
    item->Tier = static_cast<EquipmentTier>(reward->Tier());
    itemFrameController->Setup(item);
}

Task<> EquipmentProductController::Setup(Ref<ProductConfig> config) {
    iconObjectToBeDisabled->setVisible(false);
    // Passed as a copy, since the base set-up below still needs it.
    co_await equipIconAssembler->AssembleEquipIcon(config);
    co_await ProductController::Setup(std::move(config));
}

REGISTER_QML_TYPES(StoreEquipIconAssembler, EquipmentProductController);

}  // namespace vellmoor
