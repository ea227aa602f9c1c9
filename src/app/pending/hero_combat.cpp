/*
 * Gives a null exclusive resource, so callers must check before using it.
 */
#include "heroes/character_config.h"

namespace vellmoor {

Ref<ICharacterExclusiveResource> ManaBasedCharacterConfig::GetCharacterExclusiveResource() const {
    return nullptr;
}

}  // namespace vellmoor
