#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(SpecialStatus, None = 0, Taunt, Deflect, Rust, Powerup, Thorns, Bleed, Blind, Poison, Armored, Weak, Brittle,
           Balanced, Entrenched, Enraged, SpecialLocked, Haste, PathOfMagic, Archon, Fear, WebArmored, Stickiness,
           Burning, ImminentBlast, Firewall, RedCharge, GreenCharge, BlueCharge, CurseCharge);

// An Indefinite status counts as neither of the others, and stays when its charges have run out.
NAMED_ENUM(StatusClassification, Buff = 0, Debuff, Indefinite);
// The side that carries a status.
NAMED_ENUM(StatusOwner, Player = 0, Enemy);
// How a new number is merged into that of an active status.
NAMED_ENUM(StatusStackMethod, Additive = 0, Substitute, SubstituteIfHigher);
NAMED_ENUM(StatusEffectValueMethod, EffectValue = 0, MultiplyByCharges);
// The pass in which a status changes an attack or an armor gain.
NAMED_ENUM(StatusImplicationsPriority, NoPriority = 0, OverridesAnything, OverridesAttack, OverridesDefense);
// The kind of an armor gain.
NAMED_ENUM(DefenseType, Regular = 0, UnstoppableByArchon);

// A request to put a status on a character. IStatusService::GetStatusActivationSettings fills it from the library.
struct StatusActivationSettings {
    bool ConsumeInSameTurn = false;
    int Charges = 0;
    int EffectValue = 0;
    StatusStackMethod StatusStackMethodType = StatusStackMethod::Additive;
    StatusEffectValueMethod EffectValueMethodType = StatusEffectValueMethod::EffectValue;
    SpecialStatus Status = SpecialStatus::None;
    vellmoor::StatusOwner StatusOwner = vellmoor::StatusOwner::Player;
    bool CanStackCharges = false;
    bool CanStackValue = false;
    bool IsChargingStatus = false;
};

}  // namespace vellmoor
