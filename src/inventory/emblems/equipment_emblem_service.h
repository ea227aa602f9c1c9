/*
 * Forwards each question about an emblem to its behaviour or content, looked up anew in the
 * library on every call. It holds nothing but the library, so charges and levels come from the
 * caller. The inline getters by type throw for a type whose part is missing.
 */
#pragma once

#include "inventory/emblems/emblem_behaviour.h"
#include "inventory/emblems/emblem_library.h"
#include "inventory/emblems/i_equipment_emblem_service.h"

namespace vellmoor {

class EquipmentEmblemService : public IEquipmentEmblemService {
public:
    static Task<Ref<EquipmentEmblemService>> Create();
    // The library must not be null, since the methods use it unchecked.
    explicit EquipmentEmblemService(Ref<const EmblemLibrary> library) : emblemLibrary_(std::move(library)) {}

    bool HasEmblem(EmblemType type) const override;
    Routine ExecuteEquipmentBonus(EmblemType type, int bonusLevel, int charges) override;
    bool CanExecuteEquipmentBonus(EmblemType type, int bonusLevel, int charges) const override;
    EmblemGraphicsAnimationState GetInitialAnimationStateForEmblem(EmblemType type, int bonusLevel,
                                                                   int charges) const override;

    TriggerExecutionMoment GetEventTime(EmblemType type) const override { return Behaviour(type).WhenToHappen; }
    EmblemActivationType GetEmblemActivationType(EmblemType type) const override {
        return Behaviour(type).ActivationType;
    }
    // Throws for an unknown type and also for a level without a value.
    int GetEmblemBonusOnLevel(EmblemType type, int level) const override {
        return Behaviour(type).GetBonusValueOnLevel(level);
    }
    // A behaviour that does not override this returns the modifier unchanged, so 40 stays 40.
    int GetProcessedModifier(EmblemType type, int level, int modifier) const override {
        return Behaviour(type).GetProcessedModifier(level, modifier);
    }
    // This is 0 unless the behaviour overrides it. A counter behaviour gives the bonus value of
    // the level, so a value of 4 means 4 charges.
    int GetInitialCharges(EmblemType type, int level) const override { return Behaviour(type).GetBaseCharges(level); }
    // The emblem view compares this with the initial charges to see whether a counter has come
    // round.
    int GetEmblemCounterUntilEffectTrigger(EmblemType type, int level) const override {
        return Behaviour(type).GetAmountUntilBonusIsTriggered(level);
    }

    const EmblemContent& GetEmblemContent(EmblemType type) const override;
    QString GetEmblemName(EmblemType type) const override { return GetEmblemContent(type).LocalizedName(); }
    QString GetEmblemDescription(EmblemType type) const override {
        return GetEmblemContent(type).LocalizedDescription();
    }
    QString GetEmblemFullDescription(EmblemType type) const override;
    QString GetDefaultEmblemIcon(EmblemType type) const override { return GetEmblemContent(type).IconSet.Blank; }
    QString GetLocalizedTierName(int level) const override {
        return emblemLibrary_->GetTierNameLocalizedByLevel(level);
    }

private:
    // The reference points into the library and stays valid as long as the library does.
    const EmblemBehaviour& Behaviour(EmblemType type) const;

    Ref<const EmblemLibrary> emblemLibrary_;
};

}  // namespace vellmoor
