#pragma once

#include "platform/async/lifetime.h"

namespace vellmoor {

enum class AttributeType : int;
enum class GachaBoxRarity : int;
enum class StatusOwner : int;

// Turns authored numbers into those used in play. Every result is rounded up.
class IStatsCalculatorService : public Service {
public:
    virtual int GetPlayerStat(AttributeType attributeType, int baseValue) const = 0;
    virtual int GetEnemyHP(int baseValue) const = 0;
    virtual int GetEnemyAttack(int baseValue) const = 0;
    virtual int GetEnemyDefense(int baseValue) const = 0;
    virtual int GetPlayerEquipStat(int baseValue) const = 0;
    virtual int GetEnemyToPlayerStatusDuration(int baseValue) const = 0;
    // These two need a battle's status service.
    virtual int GetPoisonDamage(int fullHP, StatusOwner target) const = 0;
    virtual int GetBurningDamage(int attack, int stack, StatusOwner target) const = 0;
    virtual int GetModifiedGold(double baseValue) const = 0;
    // A percentage.
    virtual int GetModifiedChestChance(GachaBoxRarity rarity, double baseValue) const = 0;
};

}  // namespace vellmoor
