#pragma once

#include "combat/enemies/enemy_behaviour.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

NAMED_ENUM(EnemyPassiveTriggerMoment, Death = 0, Birth = 1, ReceiveAttack = 2, EnemyKilled = 3);

// When a passive runs, and how it is listed on the enemy.
struct EnemyPassiveDisplayData : Asset {
    EnemyPassiveTriggerMoment Moment = EnemyPassiveTriggerMoment::Death;
    bool displayData = true;
    PictureRef passiveIcon;
    QString passiveName;
    QString passiveTooltip;
    RECORD(EnemyPassiveDisplayData, Moment, displayData, passiveIcon, passiveName, passiveTooltip)
};

struct EnemyPassiveDefinition {
    Ref<EnemyPassiveDisplayData> Data;
    std::vector<EnemyBehaviourDefinition> PassiveTriggedBehaviours;
    RECORD(EnemyPassiveDefinition, Data, PassiveTriggedBehaviours)
};

// In JSON it is the list itself.
struct EnemyPassives {
    // Runs the passives of that moment, one after another.
    Routine CallForPassives(EnemyPassiveTriggerMoment moment, Ref<View> enemyView) const;

    std::vector<EnemyPassiveDefinition> MyPassives;
    void FromJson(const JsonReader& json);
};

}  // namespace vellmoor
