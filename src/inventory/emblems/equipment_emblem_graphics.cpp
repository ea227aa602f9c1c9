/*
 * Builds the row of emblem views from the logic object that holds the hero's emblems. Creation
 * first loads the logic, then replaces the views, and a change of hero repeats both steps on the
 * same logic object. The battle row also loads the charges before any view is built, because its
 * views choose their first look from them, and offers its logic to the rest of the game as the
 * source of charges.
 */
#include "inventory/emblems/equipment_emblem_graphics.h"

#include "content/localization/string_formatter.h"
#include "core/game_services.h"
#include "inventory/emblems/emblem_graphics.h"
#include "inventory/emblems/emblem_library.h"
#include "inventory/emblems/i_equipment_emblem_service.h"
#include "inventory/equipment_types.h"

namespace vellmoor {

REGISTER_QML_TYPES(EquipmentEmblemGraphics, EquipmentEmblemInCombatGraphics);

Task<> EquipmentEmblemGraphics::Setup() {
    co_await CreateAndSetupEquipmentEmblemLogic();
    SetupEmblems();
    isSetup_ = true;
}

Task<> EquipmentEmblemGraphics::CreateAndSetupEquipmentEmblemLogic() {
    MyEmblemLogic = std::make_shared<EquipmentEmblemLogic>();
    return MyEmblemLogic->SetupMyEmblems();
}

Task<> EquipmentEmblemGraphics::UpdateEmblems(Character character) {
    co_await MyEmblemLogic->SetupMyEmblems(character);
    SetupEmblems();
}

void EquipmentEmblemGraphics::SetupEmblems() {
    // The hero's items arrive asynchronously, so the row may have been destroyed in the meantime.
    if (IsDestroyed()) return;
    for (const Ref<EmblemGraphics>& view : std::exchange(createdEmblems_, {})) Destroy(view);

    const auto service = Get<IEquipmentEmblemService>();
    int index = 0;
    int levelPoints = 0;
    for (const Ref<ActiveEmblem>& emblem : MyEmblemLogic->MyEmblems) {
        const int level = emblem->EmblemLevel;
        const EmblemContent& content = service->GetEmblemContent(emblem->Type);
        const QString tooltip =
            StringFormatter::TryFormat(content.LocalizedTooltip(), service->GetEmblemBonusOnLevel(emblem->Type, level));
        const Ref<EmblemGraphics> view = InstantiateEmblem();
        // Lets the combat logic find the view to animate when this emblem acts.
        MyEmblemLogic->MyEmblemGraphics[emblem] = view;
        view->Setup(emblem, content.IconSet.GetIconByLevel(level), service->GetLocalizedTierName(level), tooltip,
                    index++);
        levelPoints += level;
    }
    // Empty places count levels, not emblems. With a maximum of 6, emblems of levels 2 and 1 use 3
    // points, so three empty places follow, with indices 2 to 4.
    for (; levelPoints < EquipmentConstants::MaxEmblemQuantity; ++levelPoints) {
        InstantiateEmblem()->Setup(nullptr, {}, {}, {}, index++);
    }
    setProperty("emblemCount", static_cast<int>(MyEmblemLogic->MyEmblems.size()));
}

Ref<EmblemGraphics> EquipmentEmblemGraphics::InstantiateEmblem() {
    return createdEmblems_.emplace_back(Instantiate<EmblemGraphics>(emblemTemplate, emblemHolder));
}

Task<> EquipmentEmblemInCombatGraphics::CreateAndSetupEquipmentEmblemLogic() {
    const auto logic = std::make_shared<EquipmentEmblemInCombatLogic>();
    MyEmblemLogic = logic;
    co_await logic->SetupMyEmblems();
    co_await logic->SetupChargesFromPersistenceOrDefault();
    // A row destroyed during loading must not register, since its OnDestroy would no longer take
    // the source away.
    if (IsDestroyed()) co_return;
    combatLogic_ = logic;
    GameServices::RegisterService<IEmblemChargesSource>(logic);
}

void EquipmentEmblemInCombatGraphics::OnDestroy() {
    // Another row may have registered its own logic since, and that one has to stay.
    if (GameServices::GetService<IEmblemChargesSource>() == combatLogic_) {
        GameServices::DeregisterService<IEmblemChargesSource>();
    }
}

Routine EquipmentEmblemInCombatGraphics::ExecuteEmblemBonus(TriggerExecutionMoment moment, int toUsedInsteadOfCharges) {
    return combatLogic_ ? combatLogic_->ExecuteEmblemBonus(moment, toUsedInsteadOfCharges) : Routine();
}

void EquipmentEmblemInCombatGraphics::StartCombatCleanUp() {
    if (combatLogic_) combatLogic_->StartOfCombatCleanUp();
}

}  // namespace vellmoor
