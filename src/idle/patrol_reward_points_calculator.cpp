/*
 * Converts minutes into fractional points per earning rule, and whole points into reward amounts.
 * rules_ holds the unlocked rules, rows_ the running totals, and quantities_ the payout worked out
 * from both, so those two must be filled first. Vault minutes arrive through the income callback
 * and OnVaultUpdatePoints, which trims them once the patrol is full; AddMinutesToRewardPoints then
 * raises the totals, and a withdrawal lowers them. Both changes end in SavePointsAndTell, which
 * saves, recomputes and notifies. The methods that end in ByMinutes are forecasts from the rules
 * and leave the totals alone.
 */
#include "idle/patrol_reward_points_calculator.h"

#include <cmath>

#include "idle/patrol_log.h"
#include "idle/patrol_tables.h"
#include "idle/vault/i_vault_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"

namespace vellmoor {
namespace {

// Keys of the configuration are unique; a second one is a fault of the configuration.
template <class Range, class Matches>
auto* Single(Range& range, Matches matches, const char* what) {
    // Null when nothing matches. The type follows the range, so a const range yields a pointer to
    // const.
    decltype(&*std::begin(range)) found = nullptr;
    // The loop goes on after a match, since stopping there would hide a second one.
    for (auto& entry : range) {
        if (!matches(entry)) continue;
        if (found) throw Error(QString("The patrol configuration lists a %1 twice").arg(what));
        found = &entry;
    }
    return found;
}

}  // namespace

Task<Ref<PatrolRewardPointsCalculator>> PatrolRewardPointsCalculator::Create(
    PatrolEarningsRemoteConfig config, bool shouldStartVaults, std::weak_ptr<IPatrolEarningsService> service) {
    const auto calculator = std::make_shared<PatrolRewardPointsCalculator>();
    // Set before Init, which may start the vaults and so bring on conversions that ask the service
    // for its times.
    calculator->service_ = std::move(service);
    co_await calculator->Init(std::move(config), shouldStartVaults);
    co_return calculator;
}

Task<> PatrolRewardPointsCalculator::Init(PatrolEarningsRemoteConfig config, bool shouldStartVaults) {
    config_ = std::move(config);
    // The quantities need both caches, and the starting minutes that StartVaults may grant are
    // added to rows_ by way of rules_, so the vaults come last.
    co_await UpdateRewardsCache();
    co_await UpdateRulesCache();
    UpdateRewardQuantities();
    if (shouldStartVaults) co_await StartVaults();
}

Task<int> PatrolRewardPointsCalculator::GetCharactersWorldCompletedPoints(PatrolEarningsRemoteConfig config) {
    int total = 0;
    for (const auto& hero : co_await Get<IProgressionManager>()->GetAllCharactersRunProgression()) {
        if (!hero.IsUnlocked) continue;
        // Worlds count from 0 and the highest one reached is left out: a hero with
        // HighestWorldReached 3 earns the points of worlds 0, 1 and 2. A world without an entry
        // adds nothing.
        for (int world = 0; world < hero.HighestWorldReached; ++world) {
            const auto* entry = Single(
                config.PatrolWorldPoints, [&](const PatrolWorldPoints& points) { return points.WorldIndex == world; },
                "world");
            if (entry) total += entry->WorldPoints;
        }
    }
    PatrolVerbose("Got {0} World Points from characters progression.", total);
    co_return total;
}

// The reward is taken by value so that the coroutine has its own copy across the wait below.
Task<std::vector<EarningRule>> PatrolRewardPointsCalculator::GetEarningRulesByWorldPoints(
    PassiveEarningsConfig reward) const {
    const int worldPoints = co_await GetCharactersWorldCompletedPoints(config_);
    std::vector<EarningRule> active;
    for (const EarningRule& rule : reward.EarningRules) {
        PatrolVerbose("Got {0} {1} points rule.", reward.RewardId, rule.PointsByThreshold);
        // The threshold is inclusive: a rule that asks for 5 world points is active at exactly 5.
        if (rule.WorldPoints <= worldPoints) active.push_back(rule);
    }
    co_return active;
}

Task<> PatrolRewardPointsCalculator::UpdateRulesCache() {
    // Filled aside and moved in at the end, so that a reader during the waits, or after a thrown
    // Error, still finds the previous complete set.
    RulesByReward rules;
    for (const PassiveEarningsConfig& reward : config_.PatrolEarningsRemoteConfigs) {
        // Called for its check alone: the entry always matches itself, and a second match throws.
        // The rules below are checked the same way, within their reward.
        Single(
            config_.PatrolEarningsRemoteConfigs,
            [&](const PassiveEarningsConfig& other) { return other.RewardId == reward.RewardId; }, "reward");
        for (const EarningRule& rule : reward.EarningRules) {
            Single(reward.EarningRules, [&](const EarningRule& other) { return other.RuleId == rule.RuleId; }, "rule");
        }
        auto active = co_await GetEarningRulesByWorldPoints(reward);
        if (!active.empty()) rules.emplace_back(reward.RewardId, std::move(active));
    }
    rules_ = std::move(rules);
    PatrolVerbose("Updated current passive earnings rewards cached rules.");
}

Task<> PatrolRewardPointsCalculator::UpdateRewardsCache() {
    // Read once for the whole pass; GetRewardData is asked only for pairs that have no stored row
    // yet.
    const auto stored = co_await PatrolTables::GetAllRewards();
    const auto database = GameDatabase();
    RowsByReward rows;
    for (const PassiveEarningsConfig& reward : config_.PatrolEarningsRemoteConfigs) {
        std::vector<PatrolRewardDao> rewardRows;
        for (const EarningRule& rule : co_await GetEarningRulesByWorldPoints(reward)) {
            const auto match = std::ranges::find_if(stored, [&](const PatrolRewardDao& row) {
                return row.RewardId == reward.RewardId && row.RuleId == rule.RuleId;
            });
            PatrolRewardDao row =
                match != stored.end() ? *match : co_await PatrolTables::GetRewardData(reward.RewardId, rule.RuleId);
            // Written before the next pair asks for a number, so that each new row gets its own.
            co_await database->InsertData(row);
            PatrolVerbose("Updated {0} cached points to {1}", row.RuleId, row.Points);
            rewardRows.push_back(row);
        }
        if (!rewardRows.empty()) rows.emplace_back(reward.RewardId, std::move(rewardRows));
    }
    rows_ = std::move(rows);
}

// Null when the reward has no unlocked rule. The pointer leads into rules_, so it must not be kept
// across UpdateRulesCache, which replaces the list.
const std::vector<EarningRule>* PatrolRewardPointsCalculator::RulesOf(RewardIdEnum rewardId) const {
    const auto found = std::ranges::find(rules_, rewardId, &RulesByReward::value_type::first);
    return found == rules_.end() ? nullptr : &found->second;
}

// Null is an ordinary answer: rows_ and rules_ are refreshed separately, and callers skip a row
// whose rule is not in the current set.
const EarningRule* PatrolRewardPointsCalculator::RuleOf(RewardIdEnum rewardId, int ruleId) const {
    const auto* rules = RulesOf(rewardId);
    if (!rules) return nullptr;
    const auto rule = std::ranges::find(*rules, ruleId, &EarningRule::RuleId);
    return rule == rules->end() ? nullptr : &*rule;
}

// The division is not rounded, so partial thresholds count: 25 minutes at 2 points per threshold
// give 2.5 * 2 = 5 points.
double PatrolRewardPointsCalculator::GetRewardPointsByMinutes(float minutes, const EarningRule& rule) {
    return rule.PointsByThreshold * static_cast<double>(minutes / 10.0f);
}

int PatrolRewardPointsCalculator::GetRewardMultiplierByPoints(double points) {
    // Narrowing to float comes before the floor and absorbs the tiny shortfall of repeated
    // additions: a total of 0.99999999 becomes 1.0f and counts as one whole point, where a floor
    // of the double would give 0.
    return static_cast<int>(std::floor(static_cast<float>(points)));
}

void PatrolRewardPointsCalculator::UpdateRewardQuantities() {
    std::vector<RewardEnumAmount> quantities;
    for (const auto& [reward, rules] : rules_) {
        int sum = 0;
        const auto rows = std::ranges::find(rows_, reward, &RowsByReward::value_type::first);
        if (rows != rows_.end()) {
            for (const PatrolRewardDao& row : rows->second) {
                if (const auto* rule = RuleOf(reward, row.RuleId)) {
                    // Each rule is rounded down by itself: totals of 1.6 and 1.7, at a quantity of
                    // 10 each, pay 10 + 10 = 20, and the fractions stay in their rows.
                    sum += GetRewardMultiplierByPoints(row.Points) * rule->QuantityByFullPoint;
                    PatrolVerbose("Current Reward {0} | Rule {1} | Points: {2}.", reward, row.RuleId, row.Points);
                }
            }
        }
        if (sum >= 1) quantities.push_back({reward, sum});
    }
    quantities_ = std::move(quantities);
}

const std::vector<RewardEnumAmount>& PatrolRewardPointsCalculator::GetAllCurrentRewardQuantities() {
    // Init has normally filled this already. The reference leads to the cached list, which the
    // next change of points replaces, so a caller that withdraws and still needs the amounts must
    // copy them first.
    if (!quantities_) UpdateRewardQuantities();
    return *quantities_;
}

void PatrolRewardPointsCalculator::SavePointsAndTell() {
    std::vector<PatrolRewardDao> changed;
    // The rows of all rewards go to the database in one batch. The write is not awaited, which
    // lets this stay an ordinary function that WithdrawCurrentRewardPointsNow can call.
    for (const auto& [reward, rows] : rows_) changed.insert(changed.end(), rows.begin(), rows.end());
    if (!changed.empty()) GameDatabase()->InsertData(changed);
    // Recomputed before the event, so that listeners who ask for the quantities get the new ones.
    UpdateRewardQuantities();
    OnPointsUpdate();
}

Task<> PatrolRewardPointsCalculator::AddMinutesToRewardPoints(float minutes) {
    for (auto& [reward, rows] : rows_) {
        for (PatrolRewardDao& row : rows) {
            const auto* rule = RuleOf(reward, row.RuleId);
            // A row without an active rule keeps its points as they are.
            if (!rule) continue;
            const double added = GetRewardPointsByMinutes(minutes, *rule);
            row.Points += added;
            PatrolVerbose("Added {0} points to {1} {2} rule reward.", added, reward, row.RuleId);
        }
    }
    SavePointsAndTell();
    co_return;
}

Task<> PatrolRewardPointsCalculator::WithdrawCurrentRewardPoints() {
    WithdrawCurrentRewardPointsNow();
    co_return;
}

void PatrolRewardPointsCalculator::WithdrawCurrentRewardPointsNow() {
    for (auto& [reward, rows] : rows_) {
        // Uses the same rounding as the payout, so the points taken are the points paid for: 2.75
        // pays 2 and leaves 0.75.
        for (PatrolRewardDao& row : rows) row.Points -= GetRewardMultiplierByPoints(row.Points);
    }
    PatrolVerbose("Withdrew all reward points.");
    SavePointsAndTell();
}

int PatrolRewardPointsCalculator::GetRewardQuantityByMinutes(float minutes, RewardIdEnum rewardId) const {
    int sum = 0;
    if (const auto* rules = RulesOf(rewardId)) {
        for (const EarningRule& rule : *rules) {
            // Rounding happens inside the sum: two rules that yield 0.6 points each, at a quantity
            // of 1, give 0 here and 1 in GetRewardMeanQuantityByMinutes.
            sum += GetRewardMultiplierByPoints(GetRewardPointsByMinutes(minutes, rule)) * rule.QuantityByFullPoint;
        }
    }
    return sum;
}

int PatrolRewardPointsCalculator::GetRewardMeanQuantityByMinutes(float minutes, RewardIdEnum rewardId) const {
    double sum = 0;
    if (const auto* rules = RulesOf(rewardId)) {
        for (const EarningRule& rule : *rules)
            sum += GetRewardPointsByMinutes(minutes, rule) * rule.QuantityByFullPoint;
    }
    // The total is a reward amount by now, no longer points; the helper serves only to round it
    // down.
    return GetRewardMultiplierByPoints(sum);
}

// Goes over rows_, so the totals include their fractions; the forecast below goes over rules_
// instead.
PatrolRewardPoints PatrolRewardPointsCalculator::GetAllCurrentRewardsPoints() const {
    PatrolRewardPoints points;
    for (const auto& [reward, rows] : rows_) {
        for (const PatrolRewardDao& row : rows) points[reward][row.RuleId] = row.Points;
    }
    return points;
}

PatrolRewardPoints PatrolRewardPointsCalculator::GetAllRewardsPointsByMinutes(int minutes) const {
    PatrolRewardPoints points;
    for (const auto& [reward, rules] : rules_) {
        for (const EarningRule& rule : rules) {
            points[reward][rule.RuleId] = GetRewardPointsByMinutes(static_cast<float>(minutes), rule);
        }
    }
    return points;
}

std::vector<RewardEnumAmount> PatrolRewardPointsCalculator::GetAllRewardsQuantitiesByMinutes(int minutes) const {
    std::vector<RewardEnumAmount> quantities;
    for (const auto& [reward, rules] : rules_) {
        const int quantity = GetRewardQuantityByMinutes(static_cast<float>(minutes), reward);
        if (quantity != 0) quantities.push_back({reward, quantity});
    }
    return quantities;
}

Task<> PatrolRewardPointsCalculator::OnVaultUpdatePoints() {
    const auto vault = Get<IVaultService>();
    // Must be read before the withdrawal, which empties the vault.
    const int vaultMinutes = vault->GetCurrentVaultPoints();
    if (vaultMinutes < 1) co_return;
    // The vault tells of the change at once; that nested conversion finds it empty.
    vault->WithdrawVaultPoints(1);

    const auto service = service_.lock();
    if (!service) co_return;
    qint64 minutes = vaultMinutes;
    // Below the maximum the vault's count is taken as it is. At the maximum it is set aside and
    // the minutes are worked out from the two times.
    if (co_await service->IsPatrolOnMaximumTime()) {
        const qint64 claimed = co_await service->GetElapsedTimeFromLastClaimed() / 60;
        const qint64 converted = co_await service->GetElapsedTimeFromLastConversionTime() / 60;
        // The difference is the time between claim and last conversion, already paid in points.
        // With a maximum of 480, a claim 500 minutes ago and a conversion 100 minutes ago, 400 are
        // used and 80 remain. With the conversion 10 minutes ago the allowance is -10 and nothing
        // is added; testing for that first also keeps std::clamp from an upper bound below its
        // lower one, which is undefined.
        const qint64 allowance = config_.TimeRule.OfflineMaxTimeInMinutes - std::abs(converted - claimed);
        // Once full, the patrol takes only the minutes between its last conversion and the moment it filled, and one
        // more for the minute that the whole-minute counts cut off.
        minutes = allowance <= 0 ? 0 : std::clamp<qint64>(claimed, 0, allowance);
        // The 80 of that example become 81. A result of 0 stays 0, or a full patrol would gain a
        // minute at each vault update.
        if (minutes >= 1) ++minutes;
    }
    if (minutes < 1) co_return;
    PatrolVerbose("Updating rewards with {0} points from vault.", minutes);
    co_await service->SetPointConversionTime();
    co_await AddMinutesToRewardPoints(static_cast<float>(minutes));
    PatrolVerbose("Updated rewards with {0} points.", minutes);
}

void PatrolRewardPointsCalculator::UpdateVaultPoints() {
    OnVaultUpdatePoints();
}

Task<> PatrolRewardPointsCalculator::StartVaults() {
    const auto vault = Get<IVaultService>();
    co_await vault->StartVaults();
    // Dropping the earlier subscription first keeps it to one when the vaults are started again;
    // two would run the conversion twice for each change.
    vault->UnsubscribeToIncomeChanges(this);
    vault->SubscribeToIncomeChanges(this, [this] { UpdateVaultPoints(); });

    // Without a stored row this is the default one, marked as first time. Inserting it below also
    // creates the row that UpdateClaimTime and UpdatePointConversionTime need in order to change
    // anything.
    PatrolServiceDao row = co_await PatrolTables::GetServiceData();
    if (!row.IsFirstTime) co_return;
    // Saved before the minutes are granted, so that an interruption between the two cannot grant
    // them again at the next start.
    row.IsFirstTime = false;
    co_await GameDatabase()->InsertData(row);
    if (config_.PatrolUnlockRule) co_await AddMinutesToRewardPoints(config_.PatrolUnlockRule->StartingTimeInMinutes);
}

}  // namespace vellmoor
