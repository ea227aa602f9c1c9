/*
 * Lets a step that does not override Execute do nothing.
 */
#include "combat/engine/behaviour_config.h"

namespace vellmoor {

Routine BehaviourConfig::Execute(Ref<View>, int) const {
    return {};
}

}  // namespace vellmoor
