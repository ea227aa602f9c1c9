/*
 * Turns base values into the whole numbers that the battle uses, rounding up. Create loads the
 * balance factors before the service exists, and the stats of both sides are scaled by them.
 * Poison and burning instead ask the status service for the target's value at each call.
 */
#include "combat/engine/stats_calculator_service.h"

#include "combat/statuses/i_status_service.h"
#include "content/archives/required_asset.h"
#include "core/game_services.h"
#include "core/tools/math_tools.h"
#include "inventory/equipment_types.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(BalanceConfig);

Task<Ref<StatsCalculatorService>> StatsCalculatorService::Create() {
    co_return std::make_shared<StatsCalculatorService>(
        co_await LoadRequiredAsset<BalanceConfig>("balance-config", "BalanceConfig"));
}

// The product stays in single precision: widened first, 1.1 times 10 would round up to 12.
int StatsCalculatorService::Scale(float factor, int baseValue) {
    return CeilToInt(factor * static_cast<float>(baseValue));
}

int StatsCalculatorService::GetPlayerStat(AttributeType attributeType, int baseValue) const {
    switch (attributeType) {
        case AttributeType::Attack:
            return Scale(config_->playerAttackModifier, baseValue);
        case AttributeType::Defense:
            return Scale(config_->playerDefenseModifier, baseValue);
        case AttributeType::Health:
            return Scale(config_->playerHPModifier, baseValue);
    }
    throw Error("Argument out of range: attributeType");
}

int StatsCalculatorService::GetPoisonDamage(int fullHP, StatusOwner target) const {
    // Based on full hit points, so the damage does not shrink as the target weakens: a value of
    // 0.25 and 30 hit points give 7.5, so 8.
    return CeilToInt(Get<IStatusService>()->GetStatusEffectValue(SpecialStatus::Poison, target) * fullHP);
}

int StatsCalculatorService::GetBurningDamage(int attack, int stack, StatusOwner target) const {
    // Rounded once, after the whole product: a value of 0.25, 3 stacks and an attack of 5 give
    // 3.75, so 4. Rounding each stack first would give 6.
    return CeilToInt(Get<IStatusService>()->GetStatusEffectValue(SpecialStatus::Burning, target) * stack * attack);
}

int StatsCalculatorService::GetModifiedGold(double baseValue) const {
    return CeilToInt(baseValue);
}

int StatsCalculatorService::GetModifiedChestChance(GachaBoxRarity, double baseValue) const {
    // Clamped before rounding, so the result stays a whole percentage from 0 to 100: 12.5 gives 13
    // and 130 gives 100.
    return CeilToInt(std::clamp(static_cast<float>(baseValue), 0.0f, 100.0f));
}

}  // namespace vellmoor
