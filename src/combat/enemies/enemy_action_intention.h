#pragma once

#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

NAMED_ENUM(ActionType, Wait = 0, Attack, Defend, Heal, Drain, Taunt, PowerUpSelf, PowerUpOthers, AttackDebuff = 9, Flee,
           Summon, Thorns, Bleed, Rust, Poison, Armored, Weak, Blind, Fear, Transform, Stickiness, SpecialMove, AddCard,
           BlueUnleash, GreenUnleash, CurseUnleash, RedUnleash);

// What an enemy's balloon tells the player about its next action.
struct EnemyActionIntention : Asset {
    ActionType ActionClass = ActionType::Wait;
    QString title;
    QString description;
    PictureRef MainImage;
    PictureRef SecondaryImage;
    PictureRef AlternativeImage;
    RECORD(EnemyActionIntention, ActionClass, title, description, MainImage, SecondaryImage, AlternativeImage)
};

}  // namespace vellmoor
