#pragma once

#include "combat/engine/trigger_execution_moment.h"
#include "inventory/emblem_types.h"
#include "platform/async/task.h"

namespace vellmoor {

struct EmblemContent;

// Everything about an emblem type: its texts, icons, numbers and timing, and the running of its effect.
class IEquipmentEmblemService : public Service {
public:
    // For a type that the library lacks these four do nothing, say no or give Idle. For the others it is an Error.
    virtual bool HasEmblem(EmblemType type) const = 0;
    virtual Routine ExecuteEquipmentBonus(EmblemType type, int bonusLevel, int charges) = 0;
    virtual bool CanExecuteEquipmentBonus(EmblemType type, int bonusLevel, int charges) const = 0;
    virtual EmblemGraphicsAnimationState GetInitialAnimationStateForEmblem(EmblemType type, int bonusLevel,
                                                                           int charges) const = 0;

    virtual TriggerExecutionMoment GetEventTime(EmblemType type) const = 0;
    virtual EmblemActivationType GetEmblemActivationType(EmblemType type) const = 0;
    virtual int GetEmblemBonusOnLevel(EmblemType type, int level) const = 0;
    // For Greed, the extra gold for a gain of `modifier`.
    virtual int GetProcessedModifier(EmblemType type, int level, int modifier) const = 0;
    // What it starts a run with.
    virtual int GetInitialCharges(EmblemType type, int level) const = 0;
    virtual int GetEmblemCounterUntilEffectTrigger(EmblemType type, int level) const = 0;

    virtual const EmblemContent& GetEmblemContent(EmblemType type) const = 0;
    virtual QString GetEmblemName(EmblemType type) const = 0;
    // The bare pattern, and the same with the values of the three levels filled in.
    virtual QString GetEmblemDescription(EmblemType type) const = 0;
    virtual QString GetEmblemFullDescription(EmblemType type) const = 0;
    // The address of its icon without a metal.
    virtual QString GetDefaultEmblemIcon(EmblemType type) const = 0;
    virtual QString GetLocalizedTierName(int level) const = 0;
};

}  // namespace vellmoor
