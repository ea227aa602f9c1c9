/*
 * Works out which emblems a hero's worn items grant and, in a run, spends their charges and runs
 * their effects. The list has to be built before the charges are loaded, since charges are set on
 * the emblems in it. The row then fills the map from emblem to view, which activation and the
 * start of a combat use. Charges leave as rows in the same form in which they are read back.
 */
#include "inventory/emblems/equipment_emblem_logic.h"

#include "core/game_services.h"
#include "inventory/emblems/emblem_graphics.h"
#include "inventory/emblems/i_equipment_emblem_service.h"
#include "inventory/i_inventory_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

Task<> EquipmentEmblemLogic::SetupMyEmblems(std::optional<Character> character) {
    const EquippedEquipments worn = co_await Get<IInventoryService>()->GetEquippedEquipments(character);

    // Emptied only now, so that two rebuilds that overlap cannot mix their heroes.
    MyEmblems.clear();
    // Its keys are the emblems of the previous list, so it has to be emptied along with it.
    MyEmblemGraphics.clear();
    const auto service = Get<IEquipmentEmblemService>();
    for (const Ref<Equipment>& item : worn.ToList()) {
        if (!item) continue;
        for (const EmblemType type : item->GetEmblems()) {
            // HasEmblem comes first because asking for the activation type of an unknown emblem is
            // an Error.
            if (service->HasEmblem(type)) AddEmblem(type, service->GetEmblemActivationType(type));
        }
    }
}

// A type appears once in the list, however many items grant it, and grants beyond the maximum
// level are ignored.
void EquipmentEmblemLogic::AddEmblem(EmblemType type, EmblemActivationType activationType) {
    const auto known = std::ranges::find(MyEmblems, type, &ActiveEmblem::Type);
    if (known == MyEmblems.end()) {
        MyEmblems.push_back(std::make_shared<ActiveEmblem>(type, activationType));
    } else if ((*known)->EmblemLevel < EquipmentConstants::MaxEmblemLevel) {
        ++(*known)->EmblemLevel;
    }
}

Task<> EquipmentEmblemInCombatLogic::SetupChargesFromPersistenceOrDefault() {
    const auto rows = co_await Get<IProgressionManager>()->GetAllInCombatEmblemPersistedData();
    for (const Ref<ActiveEmblem>& emblem : MyEmblems) {
        const auto row = std::ranges::find(rows, static_cast<int>(emblem->Type), &EmblemInCombatDao::EmblemId);
        // A stored row wins even when it holds 0 charges, so a used-up emblem is not refilled on
        // loading.
        emblem->Charges = row != rows.end()
                              ? row->Charges
                              : Get<IEquipmentEmblemService>()->GetInitialCharges(emblem->Type, emblem->EmblemLevel);
    }
}

Routine EquipmentEmblemInCombatLogic::ExecuteEmblemBonus(TriggerExecutionMoment moment, int toUsedInsteadOfCharges) {
    const auto service = Get<IEquipmentEmblemService>();
    // Loops over a copy, since MyEmblems may be rebuilt while an animation or effect is awaited.
    for (const Ref<ActiveEmblem>& emblem : std::vector(MyEmblems)) {
        if (service->GetEventTime(emblem->Type) != moment) continue;
        // With 2 charges, an argument of 5 hands 5 to the effect and an argument of 0 hands it 2.
        // Either way the charges then drop to 1, and the effect still gets the value from before
        // the drop.
        const int value = toUsedInsteadOfCharges >= 1 ? toUsedInsteadOfCharges : emblem->Charges;
        if (!service->CanExecuteEquipmentBonus(emblem->Type, emblem->EmblemLevel, value)) continue;

        if (const auto view = MyEmblemGraphics.find(emblem); view != MyEmblemGraphics.end()) {
            co_await view->second->PlayEmblemActivation();
        }
        // Taken first: an effect that ends the battle stops this routine, and must not come free.
        emblem->Charges = std::max(0, emblem->Charges - 1);
        co_await service->ExecuteEquipmentBonus(emblem->Type, emblem->EmblemLevel, value);
    }
}

void EquipmentEmblemInCombatLogic::StartOfCombatCleanUp() {
    for (const auto& [emblem, view] : MyEmblemGraphics) view->StartOfCombatReset();
}

std::vector<EmblemInCombatDao> EquipmentEmblemInCombatLogic::GetEmblemCharges() const {
    std::vector<EmblemInCombatDao> rows;
    for (const Ref<ActiveEmblem>& emblem : MyEmblems) rows.push_back({static_cast<int>(emblem->Type), emblem->Charges});
    return rows;
}

}  // namespace vellmoor
