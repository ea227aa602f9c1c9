#pragma once

#include "idle/patrol_config.h"

// Reads and writes of the patrol's two tables, on the save.
namespace vellmoor::PatrolTables {

// The stored row, or the default one (first time, never claimed) without storing it.
Task<PatrolServiceDao> GetServiceData();
// Each changes the one row, and nothing while there is none.
Task<> UpdateClaimTime(qint64 time);
Task<> UpdatePointConversionTime(qint64 time);

// The stored row of the pair, or a new one numbered after the highest stored row, not yet stored.
Task<PatrolRewardDao> GetRewardData(RewardIdEnum rewardId, int ruleId);
Task<std::vector<PatrolRewardDao>> GetAllRewards();

}  // namespace vellmoor::PatrolTables
