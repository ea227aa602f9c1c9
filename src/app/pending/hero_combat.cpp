#include "heroes/character_config.h"

namespace vellmoor {

Ref<IComboManager> BasicCharacterConfig::GetCharacterCombo() const {
    return nullptr;
}

Ref<IComboManager> ManaBasedCharacterConfig::GetCharacterCombo() const {
    return nullptr;
}

Ref<ICharacterExclusiveResource> ManaBasedCharacterConfig::GetCharacterExclusiveResource() const {
    return nullptr;
}

}  // namespace vellmoor
