/*
 * Works out what a won battle adds to the hero's counters and pays out, and keeps those counters
 * both in memory and in the save. Create loads the counters and fills `points_` from their rows,
 * so that GetPoints answers from memory. UpdatePoints first computes rewards and new totals on
 * copies, without changing a counter. The changes then sit in one callback, `count`, which runs
 * here when nothing is paid and otherwise goes to the reward service along with the rewards.
 */
#include "run/adventure_points/adventure_points_tracker_service.h"

#include <set>

#include "content/archives/bundle_resources.h"
#include "core/tools/rng.h"
#include "economy/loot/i_loot_acquired_service.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "run/encounter_config.h"
#include "storage/i_database_service.h"
#include "storage/writes_together.h"

namespace vellmoor {
namespace {

// No value means that the encounter does not name this counter, and the caller then leaves its
// total alone. If it is named twice, the first entry counts.
std::optional<int> PointsFor(const AdventurePointsConfig& config, const EncounterConfig& encounter) {
    for (const auto& [counter, amount] : encounter.AdventurePointsForGenericReward) {
        if (counter && counter->Id == config.Id) return amount;
    }
    return std::nullopt;
}

// Amounts of the same reward add up.
void AddReward(std::vector<GenericRewardAmount>& rewards, const Ref<GenericReward>& reward, int amount) {
    // References are compared, so amounts merge when both point to the same reward object.
    auto entry = std::ranges::find(rewards, reward, &GenericRewardAmount::GenericReward);
    if (entry == rewards.end()) entry = rewards.insert(entry, {reward});
    entry->Amount += amount;
}

}  // namespace

Task<Ref<AdventurePointsTrackerService>> AdventurePointsTrackerService::Create() {
    co_return co_await Create(co_await BundleResources::LoadAllAssetsAsync<AdventurePointsConfig>("adventure-points"));
}

Task<Ref<AdventurePointsTrackerService>> AdventurePointsTrackerService::Create(
    std::vector<Ref<AdventurePointsConfig>> configs) {
    const auto service = std::make_shared<AdventurePointsTrackerService>();
    std::set<QString> ids;
    for (const auto& config : configs) {
        // The id is the key in `points_` and in the save, so two counters with one id would share
        // their points.
        if (!ids.insert(config->Id).second) throw Error("Two adventure point counters have the id " + config->Id);
    }
    service->configs_ = std::move(configs);
    for (const auto& [id, points] : co_await GameDatabase()->GetTable<AdventurePointsDao>())
        service->points_[id] = points;

    // Every counter has its row from the start; from then on only its points are written.
    std::vector<AdventurePointsDao> newRows;
    for (const auto& config : service->configs_) {
        // The emplace succeeds just for an id that had no saved row, so loaded points are not
        // reset to 0.
        if (service->points_.emplace(config->Id, 0).second) newRows.push_back({config->Id, 0});
    }
    if (!newRows.empty()) GameDatabase()->InsertData(newRows);
    co_return service;
}

int AdventurePointsTrackerService::GetPoints(const QString& id) const {
    const auto points = points_.find(id);
    return points == points_.end() ? 0 : points->second;
}

Task<> AdventurePointsTrackerService::UpdatePoints(int world, int bestWorld, Character character,
                                                   Ref<const EncounterConfig> encounterConfig,
                                                   std::function<void()> alongside) {
    std::vector<GenericRewardAmount> rewards;
    std::vector<Ref<AdventurePointsConfig>> onboarded;
    std::map<QString, int> totals;
    for (const auto& config : configs_) {
        if (config->Character != character) continue;
        // This looks at the amount without using it up, which is left to `count`. It comes before
        // the checks below, so onboarding is paid even in a battle that gives the counter no
        // points.
        if (const auto amount = config->NextOnboardingAmount()) {
            AddReward(rewards, config->GenericReward, *amount);
            onboarded.push_back(config);
        }

        // The hero's best world sets the pay, so going back to an earlier one costs nothing.
        const std::optional<WorldPointsInfo> info = config->GetWorldPointsInfo(bestWorld);
        const std::optional<int> points = PointsFor(*config, *encounterConfig);
        // The world played must have an entry too, although the target and the pay come from the
        // best world's.
        if (!info || !config->GetWorldPointsInfo(world) || !points) continue;
        // The total starts as a copy of the stored points, which stay as they are until `count`
        // runs.
        int& total = totals.try_emplace(config->Id, GetPoints(config->Id)).first->second;
        total += *points;
        for (const int amount : AddPoints(total, *info)) AddReward(rewards, config->GenericReward, amount);
    }

    // The counters change with the win, the grant and the run's loot, in one write: a kill while the pay is on show
    // keeps all of them, and one before it none, with the battle still to be won.
    const auto count = [this, alongside = std::move(alongside), onboarded = std::move(onboarded),
                        totals = std::move(totals)] {
        // The default `alongside` is empty, and calling an empty std::function throws.
        if (alongside) alongside();
        for (const auto& config : onboarded) config->CheckAndUpdateOnboardingItem();
        for (const auto& [id, total] : totals) {
            points_[id] = total;
            AdventurePointsDao::UpdatePoints(id, total);
        }
    };
    if (rewards.empty()) {
        const WritesTogether together;
        count();
        co_return;
    }
    co_await Get<IGenericRewardService>()->GiveRewardsTogether(
        rewards, AnalyticsSourceType::AdventurePointsTracker, count, {}, true,
        [](const IGenericRewardService::Granted& granted) {
            Get<ILootAcquiredService>()->IncrementLootWithRewardCacheData(granted);
        });
}

std::vector<int> AdventurePointsTrackerService::AddPoints(int& total, const WorldPointsInfo& info) {
    std::vector<int> amounts;
    // With a target of 100, a total of 250 gives two draws and leaves 50. The 1 added to the
    // maximum makes it a possible draw, as the upper bound is exclusive.
    for (; total >= info.TargetPointsToEarnReward; total -= info.TargetPointsToEarnReward) {
        amounts.push_back(Rng::Range(info.RewardAmountMin, info.RewardAmountMax + 1));
    }
    return amounts;
}

}  // namespace vellmoor
