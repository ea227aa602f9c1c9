#pragma once

#include "core/constants/character.h"
#include "core/constants/run_highscore.h"
#include "platform/async/task.h"

namespace vellmoor {

// How far each hero has come in the campaign and which heroes are unlocked, as the bundles, the piggy bank, the quests
// and the announcements read it. The run's progression manager keeps it and is registered as this service too.
class IHeroProgress : public Service {
public:
    virtual Task<bool> IsCharacterUnlocked(Character character) = 0;
    virtual Task<RunHighscore> GetCharacterRunHighscore(Character character) = 0;
    virtual Task<RunHighscore> GetGlobalRunHighscore() = 0;
};

}  // namespace vellmoor
