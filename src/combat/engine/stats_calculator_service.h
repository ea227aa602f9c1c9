/*
 * Holds the balance factors and the calculator that applies them to base stats. Create is the
 * asynchronous way in: it awaits the config and hands it to the constructor, after which the
 * getters answer at once. Enemy stats go straight to Scale, while the player's are first matched
 * to a factor by attribute.
 */
#pragma once

#include "core/i_stats_calculator_service.h"
#include "platform/assets/asset.h"
#include "platform/async/task.h"

namespace vellmoor {

// Factors on all base stats of either side.
struct BalanceConfig : Asset {
    // A factor of 1 leaves an ordinary base value as it is; 1.5 turns a base of 5 into 8, because
    // 7.5 rounds up.
    float playerHPModifier = 1;
    float enemyHPModifier = 1;
    float playerAttackModifier = 1;
    float enemyAttackModifier = 1;
    float playerDefenseModifier = 1;
    float enemyDefenseModifier = 1;
    RECORD(BalanceConfig, playerHPModifier, enemyHPModifier, playerAttackModifier, enemyAttackModifier,
           playerDefenseModifier, enemyDefenseModifier)
};

class StatsCalculatorService : public IStatsCalculatorService {
public:
    static Task<Ref<StatsCalculatorService>> Create();
    // The config must not be null, since the scaled getters read it without a check.
    explicit StatsCalculatorService(Ref<BalanceConfig> config) : config_(std::move(config)) {}

    int GetPlayerStat(AttributeType attributeType, int baseValue) const override;
    int GetEnemyHP(int baseValue) const override { return Scale(config_->enemyHPModifier, baseValue); }
    int GetEnemyAttack(int baseValue) const override { return Scale(config_->enemyAttackModifier, baseValue); }
    int GetEnemyDefense(int baseValue) const override { return Scale(config_->enemyDefenseModifier, baseValue); }
    // Returned as it is, so the player's balance factors do not reach equipment through this call.
    int GetPlayerEquipStat(int baseValue) const override { return baseValue; }
    int GetEnemyToPlayerStatusDuration(int baseValue) const override { return baseValue; }
    int GetPoisonDamage(int fullHP, StatusOwner target) const override;
    int GetBurningDamage(int attack, int stack, StatusOwner target) const override;
    int GetModifiedGold(double baseValue) const override;
    int GetModifiedChestChance(GachaBoxRarity rarity, double baseValue) const override;

private:
    // Shared by the stats of both sides, so that they round alike.
    static int Scale(float factor, int baseValue);

    Ref<BalanceConfig> config_;
};

}  // namespace vellmoor
