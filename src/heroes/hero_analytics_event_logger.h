#pragma once

#include "core/constants/character.h"
#include "platform/async/task.h"

namespace vellmoor {

enum class AttributeType : int;

// Keeps the analytics user properties that describe the heroes up to date.
namespace HeroAnalyticsEventLogger {

Task<> SetUserPropertyCharactersUnlocked();
Task<> SetUserPropertiesOnCharacterSelected(Character character);
Task<> SetCumulativeRunsUserProperty(Character character);
Task<> SetLastWorldUnlockedUserProperty(Character character);
void SetLastWorldUnlockedUserProperty(int world);
// The selected hero's when none is named; all three stats when none is listed.
Task<> SetStatsUserProperties(std::optional<Character> character = std::nullopt,
                              std::vector<AttributeType> attributes = {});

}  // namespace HeroAnalyticsEventLogger

}  // namespace vellmoor
