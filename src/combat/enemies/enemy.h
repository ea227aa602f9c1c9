#pragma once

#include "combat/enemies/enemy_config.h"
#include "combat/hero/combat_character.h"

namespace vellmoor {

// An enemy in a battle, held by its view. It walks its queue of actions, one a turn, and knows when to speak and when
// to transform.
class Enemy : public DamageableEnemy {
public:
    // Registers the conditions of its speeches and of its transformation.
    Enemy(Ref<EnemyConfig> config, int enemyId);

    // The index of the next action. Any value may be set: it wraps around the queue in both directions.
    int Turn() const { return turn_; }
    void SetTurn(int turn);
    const EnemyAction& NextAction() const { return Config->ActionsQueue.at(turn_); }
    // Runs the next action's steps, then moves on in the queue.
    Routine ExecuteAction(Ref<View> enemyView);

    bool CheckForTransformations() const;
    // True at most once.
    bool LookForTransformations();

    // `speak` is given the text key of each AutoTrigger speech as it becomes due.
    void SubscribeToSpeeches(std::function<void(QString)> speak);
    // Null when no speech of that moment is due.
    const EnemySpeech* CheckForSpeeches(SpeechMoments moment) const;
    // The text key of that speech, which is then spent; empty for none.
    QString LookForSpeeches(SpeechMoments moment);

    // For an enemy that leaves the battle.
    void RemoveConditions();

    // The next action is skipped, and comes a turn later.
    bool IsStunned = false;
    const Ref<EnemyConfig> Config;
    const QString DeathSound;
    const QString AttackSound;
    // Its number within the battle, from 1.
    const int EnemyID;

private:
    QStringList TransformConditionIdentifiers() const;
    QStringList SpeechConditionIdentifiers(const EnemySpeech& speech) const;

    int turn_ = 0;
};

}  // namespace vellmoor
