#pragma once

#include <array>

#include "combat/engine/combat_mode_type.h"

namespace vellmoor {

namespace CombatConstants {

inline constexpr int CardPackQuantity = 3;
inline constexpr int LastBreathMaxCount = 1;
inline constexpr double LastBreathHealthRegen = 0.5;
inline constexpr double ManaRegenByReviveRatio = 0.5;
inline constexpr int ManaRegenByTurn = 1;
inline constexpr int ManaMaxIncreaseByCombatValue = 1;
inline constexpr std::array SaveRunHighscoreBlocklist{CombatModeType::ChaosChallenge};

// Preferences: an integer whose default, 1, plays the combo animation, and the time scale.
inline constexpr auto SkipComboAnimationKey = "SkipCombo";
inline constexpr auto GameSpeedKey = "GameSpeed";

}  // namespace CombatConstants

}  // namespace vellmoor
