#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(SpecialStatus, None = 0, Taunt, Deflect, Rust, Powerup, Thorns, Bleed, Blind, Poison, Armored, Weak, Brittle,
           Balanced, Entrenched, Enraged, SpecialLocked, Haste, PathOfMagic, Archon, Fear, WebArmored, Stickiness,
           Burning, ImminentBlast, Firewall, RedCharge, GreenCharge, BlueCharge, CurseCharge);

// The side that carries a status.
NAMED_ENUM(StatusOwner, Player = 0, Enemy = 1);

}  // namespace vellmoor
