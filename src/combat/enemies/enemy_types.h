#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// A slot of the battlefield. Left and Right are also the ways in which enemies move between slots.
enum class EnemyDirection : int { Center = -1, Left = 0, Right = 1 };

// Decides which impact a hit on an enemy shows.
enum class AttackType : int { None, SingleTarget, Area, BleedAttack };

// The animations that a behaviour may ask of an enemy's body.
NAMED_ENUM(EnemyAnimationsEnum, None = 0, AttackSpecial = 1, Attack = 2, Transform = 3);

}  // namespace vellmoor
