#pragma once

#include "combat/engine/behaviour_definition.h"
#include "platform/assets/asset.h"
#include "platform/async/task.h"

namespace vellmoor {

class View;

// One step of an effect. It is shared by everything that lists it, so whatever a run needs lives in the routine.
struct BehaviourConfig : Asset {
    int id = 0;
    RECORD(BehaviourConfig, id)

    // `gameObj` is the acting card or enemy view, or null; `value` is the step's modifier.
    virtual Routine Execute(Ref<View> gameObj, int value) const;
};

}  // namespace vellmoor
