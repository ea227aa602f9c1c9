/*
 * Turns the enemy selectors read from JSON into lists of those now in battle, asking the enemy
 * manager anew at each call.
 */
#include "combat/enemies/enemy_targets.h"

#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "core/game_services.h"
#include "platform/records/json.h"

namespace vellmoor {

EnemyList TargetEnemies::GetEnemies() const {
    if (targetType == EnemyTargetType::All) return Get<IEnemyManager>()->GetEnemiesList();
    const Ref<EnemyGraphics> front = Get<IEnemyManager>()->GetFrontlineEnemy();
    // An empty battle gives an empty list, not a list holding null.
    return front ? EnemyList{front} : EnemyList{};
}

void TargetEnemies::FromJson(const JsonReader& json) {
    json.Read(targetType);
}

EnemyList ListOfEnemies::GetListedEnemiesInCombat() const {
    EnemyList enemies = Get<IEnemyManager>()->GetEnemiesList();
    // The list is a copy, so erasing from it leaves the battle untouched.
    std::erase_if(enemies,
                  [this](const auto& enemy) { return !enemyNames.contains(enemy->Enemy->Config->AssetName()); });
    return enemies;
}

void ListOfEnemies::FromJson(const JsonReader& json) {
    json.Read(enemyNames);
}

}  // namespace vellmoor
