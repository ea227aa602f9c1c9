#pragma once

#include <QStringList>

#include "combat/enemies/i_enemy_manager.h"
#include "platform/records/record.h"

namespace vellmoor {

class JsonReader;

NAMED_ENUM(EnemyTargetType, Frontliner = 0, All = 10);

// The enemy in front, or all of them. In JSON it is "Frontliner" or "All".
struct TargetEnemies {
    EnemyList GetEnemies() const;
    void FromJson(const JsonReader& json);

    EnemyTargetType targetType = EnemyTargetType::Frontliner;
};

// The enemies of some kinds. In JSON it is the list of their asset names.
struct ListOfEnemies {
    EnemyList GetListedEnemiesInCombat() const;
    void FromJson(const JsonReader& json);

    QStringList enemyNames;
};

}  // namespace vellmoor
