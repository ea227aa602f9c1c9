#pragma once

#include "combat/engine/trigger_execution_moment.h"
#include "core/constants/character.h"
#include "inventory/emblem_types.h"
#include "run/i_emblem_charges_source.h"

namespace vellmoor {

class EmblemGraphics;

// The emblems that a hero's worn items grant.
class EquipmentEmblemLogic : public virtual Shared {
public:
    // Rebuilds the list for that hero, or for the selected one.
    Task<> SetupMyEmblems(std::optional<Character> character = std::nullopt);
    // A further grant of a type raises its level.
    void AddEmblem(EmblemType type, EmblemActivationType activationType);

    // In the order of their first grant, which is also the order in which they act.
    std::vector<Ref<ActiveEmblem>> MyEmblems;
    // Filled by the row that shows them.
    std::map<Ref<ActiveEmblem>, Ref<EmblemGraphics>> MyEmblemGraphics;
};

// The same in a run, where they have charges and act.
class EquipmentEmblemInCombatLogic : public EquipmentEmblemLogic, public IEmblemChargesSource {
public:
    Task<> SetupChargesFromPersistenceOrDefault();
    // Runs those that are due, one after the other. A value below 1 stands for the charges of each.
    Routine ExecuteEmblemBonus(TriggerExecutionMoment moment, int toUsedInsteadOfCharges);
    void StartOfCombatCleanUp();

    std::vector<EmblemInCombatDao> GetEmblemCharges() const override;
};

}  // namespace vellmoor
