#pragma once

#include "platform/async/task.h"

namespace vellmoor {

struct EncounterConfig;

class PopupWinRewardGraphics {
public:
    static Task<> Open(Ref<EncounterConfig> encounter, int wonBattleIndex);
};

}  // namespace vellmoor
