#pragma once

#include "inventory/emblems/equipment_emblem_logic.h"
#include "platform/scene/view.h"

namespace vellmoor {

// A hero's emblems in a row, followed by an empty place for each level point still to be had. In QML: HeroEmblemRow.
class EquipmentEmblemGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, emblemHolder)
    VIEW_REF(QQmlComponent, emblemTemplate)

    // True once it has shown the selected hero's emblems for the first time.
    bool IsSetup() const { return isSetup_; }
    Task<> UpdateEmblems(Character character);

    Ref<EquipmentEmblemLogic> MyEmblemLogic;

protected:
    virtual Task<> CreateAndSetupEquipmentEmblemLogic();

private:
    void OnCreate() override { Setup(); }
    Task<> Setup();
    void SetupEmblems();
    Ref<EmblemGraphics> InstantiateEmblem();

    std::vector<Ref<EmblemGraphics>> createdEmblems_;
    bool isSetup_ = false;
};

// The row of the battle screen, whose emblems act. In QML: EmblemRow.
class EquipmentEmblemInCombatGraphics : public EquipmentEmblemGraphics {
    Q_OBJECT

public:
    Routine ExecuteEmblemBonus(TriggerExecutionMoment moment, int toUsedInsteadOfCharges);
    void StartCombatCleanUp();

private:
    Task<> CreateAndSetupEquipmentEmblemLogic() override;
    void OnDestroy() override;

    // Null until the charges are loaded.
    Ref<EquipmentEmblemInCombatLogic> combatLogic_;
};

}  // namespace vellmoor
