#pragma once

#include "core/constants/character.h"
#include "platform/async/lifetime.h"
#include "platform/async/task.h"

namespace vellmoor {

class ICharacterExclusiveResource;
enum class AttributeType : int;
struct CharacterConfig;

// The heroes' configurations and stats. Until the witch is downloaded, the swordsman's stand in for hers.
class IPlayerInfoService : public Service {
public:
    // The balanced base stat plus track upgrades, without equipment; the selected hero's when none is named.
    virtual Task<int> GetPlayerStat(AttributeType attribute, std::optional<Character> character = std::nullopt) = 0;
    virtual Task<int> GetInitialAP() = 0;
    virtual Task<bool> CheckIfHasCharacterToUnlock(Character character) = 0;
    // These three give the address of a figure; the second an empty one for a hero who does not transform.
    virtual Task<QString> GetAnimatedAvatar(Character character) = 0;
    virtual Task<QString> GetTransformedAnimatedAvatar(Character character) = 0;
    virtual Task<QString> GetCureEventHeroIdle(Character character) = 0;
    // A new one at each call, or null.
    virtual Task<Ref<ICharacterExclusiveResource>> GetPlayerExclusiveResource() = 0;
    virtual Task<Ref<CharacterConfig>> GetSelectedCharacterConfig() = 0;
    virtual Task<Ref<CharacterConfig>> DownloadedGetCharacterConfig(Character character) = 0;
};

}  // namespace vellmoor
