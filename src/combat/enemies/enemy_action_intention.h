#pragma once

#include <QStringList>

#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

class IStatusHolderGraphics;
struct EnemyAction;

NAMED_ENUM(ActionType, Wait = 0, Attack, Defend, Heal, Drain, Taunt, PowerUpSelf, PowerUpOthers, AttackDebuff = 9, Flee,
           Summon, Thorns, Bleed, Rust, Poison, Armored, Weak, Blind, Fear, Transform, Stickiness, SpecialMove, AddCard,
           BlueUnleash, GreenUnleash, CurseUnleash, RedUnleash);

// The states of the intent balloon's animator.
namespace TellingStates {
inline constexpr auto TellingIn = "enemy_telling_in";
inline constexpr auto TellingUnleashIn = "enemy_telling_unleash_in";
inline constexpr auto TellingOut = "enemy_telling_out";
inline constexpr auto TellingIdle = "enemy_telling_idle";
inline constexpr auto TellingUnleashIdle = "enemy_telling_unleash_idle";
inline constexpr auto TellingOff = "enemy_telling_off";
inline constexpr auto TellingUnleashOff = "enemy_telling_unleash_out";
// For a number that the enemy's statuses have raised or lowered.
inline constexpr auto TellingBuffs = "enemy_telling_buffs";
}  // namespace TellingStates

// What a balloon shows for an action, as things stand.
struct Telling {
    QString MainImage;
    // A badge beside the main image; empty for none.
    QString SecondaryImage;
    // Shown next to the main image in the two-icon layout.
    QString SecondImage;
    bool IsDoubleIcon = false;
    // Absent when no number is shown.
    std::optional<int> Value;
    // How many hits of that value are coming.
    int Hits = 1;
    // The state to rest in after opening, and the one to rest in after a change of statuses.
    QString IdleAnimation = TellingStates::TellingIdle;
    QString UpdatedIdleAnimation = TellingStates::TellingIdle;
    // Empty leaves the balloon's own.
    QString OutAnimation;
};

// Tells the player about an enemy's next action. The shared ones are in assets/enemy/intentions.
struct EnemyActionIntention : Asset {
    // The enemy's statuses.
    using Holder = const IStatusHolderGraphics*;

    virtual Telling Tell(const EnemyAction& action, Holder statuses) const;
    QString GetActionTellingTooltipTitle() const;
    virtual QString GetActionTellingTooltipDescription(const EnemyAction& action, Holder statuses) const;
    // The balloon's state as the action begins; empty for none.
    virtual QString GetSpecialActivationAnim() const { return {}; }

    ActionType ActionClass = ActionType::Wait;
    QString title;
    QString description;
    PictureRef MainImage;
    PictureRef SecondaryImage;
    PictureRef AlternativeImage;
    // For actions whose first modifier means nothing.
    bool hidesNumber = false;
    // The types of the steps that the description speaks of, to which the content check holds every action.
    QStringList describes;
    RECORD(EnemyActionIntention, ActionClass, title, description, MainImage, SecondaryImage, AlternativeImage,
           hidesNumber, describes)
};

}  // namespace vellmoor
