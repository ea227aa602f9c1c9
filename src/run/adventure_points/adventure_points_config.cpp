/*
 * Checks each world's points settings as they are read, finds them by world, and hands out a fixed
 * list of onboarding amounts one after another, with a persistent counter as the position in that
 * list.
 */
#include "run/adventure_points/adventure_points_config.h"

#include "core/game_services.h"
#include "economy/rewards/generic_reward.h"
#include "platform/assets/asset_types.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"

namespace vellmoor {

REGISTER_ASSETS(AdventurePointsConfig);

void WorldPointsInfo::FromJson(const JsonReader& json) {
    json.ReadFields(*this);
    // Zero is refused as well, while equal minimum and maximum amounts pass the next check.
    if (TargetPointsToEarnReward <= 0) json.Fail("TargetPointsToEarnReward must be positive");
    if (RewardAmountMax < RewardAmountMin) json.Fail("RewardAmountMax is below RewardAmountMin");
}

Task<> AdventurePointsDao::UpdatePoints(const QString& id, int newPoints) {
    return UpdateColumn<AdventurePointsDao>("Id", id, "Points", newPoints);
}

// Returns a copy of the first match, so changing it leaves the config as it was.
std::optional<WorldPointsInfo> AdventurePointsConfig::GetWorldPointsInfo(int world) const {
    const auto info = std::ranges::find(WorldPointsInfos, world, &WorldPointsInfo::WorldId);
    return info == WorldPointsInfos.end() ? std::nullopt : std::optional(*info);
}

namespace {

// The counter belongs to the config's Id, so a config with another Id counts separately.
QString OnboardingKey(const AdventurePointsConfig& config) {
    return config.Id + "_onboarding_count";
}

}  // namespace

std::optional<int> AdventurePointsConfig::NextOnboardingAmount() const {
    const int paid = Get<IPersistentData>()->GetValue<int>(OnboardingKey(*this));
    // With amounts {50, 30}, a count of 0 gives 50, 1 gives 30, and 2 gives nothing.
    if (paid < 0 || paid >= std::ssize(OnboardingAmount)) return std::nullopt;
    return OnboardingAmount[paid];
}

std::optional<int> AdventurePointsConfig::CheckAndUpdateOnboardingItem() const {
    // Read before the counter moves, so the caller gets the amount for the old count. Once the
    // list is used up, the counter stays put.
    const std::optional<int> amount = NextOnboardingAmount();
    if (amount) {
        const QString key = OnboardingKey(*this);
        Get<IPersistentData>()->SetValue(key, Get<IPersistentData>()->GetValue<int>(key) + 1);
    }
    return amount;
}

}  // namespace vellmoor
