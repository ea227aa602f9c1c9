/*
 * Holds an enemy as plain data: its body, sounds, speeches, passives, transformation and the queue
 * of actions it works through. An action pairs the intention that tells the player about it with
 * the steps that carry it out, and the number told is taken from those steps. Configs are obtained
 * through EnemyLoader, and FromJson completes them as they are read.
 */
#pragma once

#include "combat/enemies/enemy_action_intention.h"
#include "combat/enemies/enemy_passives.h"
#include "combat/engine/combat_condition.h"
#include "core/audio/sound_names.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

NAMED_ENUM(EnemySize, None = 0, Small = 1, Medium = 2, Big = 3);
NAMED_ENUM(SpeechMoments, AutoTrigger = 0, BeforeEnemyAction = 1, AfterEnemyAction = 2, BetweenPlayerAttacks = 3);

struct EnemySpeech {
    // Unique within the enemy.
    int Id = 0;
    std::vector<CombatCondition> SpeechConditions;
    QString SpeechText;
    SpeechMoments SpeechMoment = SpeechMoments::AutoTrigger;
    RECORD(EnemySpeech, Id, SpeechConditions, SpeechText, SpeechMoment)
};

// One turn of an enemy.
struct EnemyAction {
    Ref<EnemyActionIntention> Intention;
    // Order matters beyond the running: the first step supplies the action's number and the second
    // the other number of a double action.
    std::vector<EnemyBehaviourDefinition> Behaviours;
    RECORD(EnemyAction, Intention, Behaviours)

    int GetTellingValue() const { return Behaviours.empty() ? 0 : Behaviours.front().GetTellingValue(); }
};

// An enemy as authored (docs/content/enemies.md). Each Has... flag but HasTransition follows from the field it guards.
struct EnemyConfig : Asset {
    // The asset's name unless given.
    QString Name;
    int StartingHP = 1;
    // The body's figure.
    PictureRef EnemyAnimator;
    EnemySize sizeClass = EnemySize::Medium;
    EnemySoundEnum DeathSound{};
    EnemySoundEnum AttackSound{};
    // Left out of the record below, as FromJson works it out after the fields are read.
    bool HasSpecialSound = false;
    EnemySoundEnum SpecialSound{};
    bool HasTransformationSound = false;
    EnemySoundEnum TransformationSound{};
    bool HasTransformation = false;
    // Unlike the other flags this one is in the record, so it comes from the data.
    bool HasTransition = false;
    std::vector<CombatCondition> TransformationConditions;
    PictureRef TransformationIcon;
    QString TransformationName;
    QString TransformationTooltip;
    bool HasSpeech = false;
    std::vector<EnemySpeech> EnemySpeeches;
    // Null for an enemy that does not transform; HasTransformation is derived from it.
    Ref<EnemyConfig> TargetTransformation;
    EnemyPassives Passives;
    // Needs at least one action, because Enemy::NextAction indexes it with at(), which throws on
    // an empty queue.
    std::vector<EnemyAction> ActionsQueue;
    RECORD(EnemyConfig, Name, StartingHP, EnemyAnimator, sizeClass, DeathSound, AttackSound, SpecialSound,
           TransformationSound, HasTransition, TransformationConditions, TransformationIcon, TransformationName,
           TransformationTooltip, EnemySpeeches, TargetTransformation, Passives, ActionsQueue)
    void FromJson(const JsonReader& json);
};

namespace EnemyLoader {

// Builds the bundle's name from the world number and hands over to the overload below.
Task<Ref<EnemyConfig>> GetEnemyConfig(int world, QString enemyName);
Task<Ref<EnemyConfig>> GetEnemyConfig(QString bundleName, QString enemyName);

}  // namespace EnemyLoader

}  // namespace vellmoor
