/*
 * Reads and updates the patrol's service row and its point rows, one for each pair of reward and
 * rule. A row that is missing comes back as a new value, which the caller must insert for it to
 * last.
 */
#include "idle/patrol_tables.h"

#include "storage/i_database_service.h"

namespace vellmoor::PatrolTables {

Task<PatrolServiceDao> GetServiceData() {
    const auto rows = co_await GameDatabase()->ReadQuery<PatrolServiceDao>(SqlQueries::SelectOne<PatrolServiceDao>());
    co_return rows.empty() ? PatrolServiceDao{} : rows.front();
}

Task<> UpdateClaimTime(qint64 time) {
    return UpdateColumn<PatrolServiceDao>("LastClaimTime", time);
}

Task<> UpdatePointConversionTime(qint64 time) {
    return UpdateColumn<PatrolServiceDao>("LastPointConversionTime", time);
}

Task<PatrolRewardDao> GetRewardData(RewardIdEnum rewardId, int ruleId) {
    const auto database = GameDatabase();
    const auto rows = co_await database->ReadQuery<PatrolRewardDao>(
        "SELECT * FROM PatrolRewardDao WHERE RewardId=? AND RuleId=? LIMIT 1", {rewardId, ruleId});
    if (!rows.empty()) co_return rows.front();
    // The number comes from the rows stored so far, so two calls without an insert between them
    // would get the same one.
    auto row = co_await IncrementedIdDao::CreateDaoWithNextId<PatrolRewardDao>(database);
    row.RewardId = rewardId;
    row.RuleId = ruleId;
    co_return row;
}

Task<std::vector<PatrolRewardDao>> GetAllRewards() {
    return GameDatabase()->GetTable<PatrolRewardDao>();
}

}  // namespace vellmoor::PatrolTables
