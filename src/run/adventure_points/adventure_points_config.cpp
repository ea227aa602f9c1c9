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
    if (TargetPointsToEarnReward <= 0) json.Fail("TargetPointsToEarnReward must be positive");
    if (RewardAmountMax < RewardAmountMin) json.Fail("RewardAmountMax is below RewardAmountMin");
}

Task<> AdventurePointsDao::UpdatePoints(const QString& id, int newPoints) {
    return UpdateColumn<AdventurePointsDao>("Id", id, "Points", newPoints);
}

std::optional<WorldPointsInfo> AdventurePointsConfig::GetWorldPointsInfo(int world) const {
    const auto info = std::ranges::find(WorldPointsInfos, world, &WorldPointsInfo::WorldId);
    return info == WorldPointsInfos.end() ? std::nullopt : std::optional(*info);
}

std::optional<int> AdventurePointsConfig::CheckAndUpdateOnboardingItem() const {
    const QString key = Id + "_onboarding_count";
    const int paid = Get<IPersistentData>()->GetValue<int>(key);
    if (paid < 0 || paid >= std::ssize(OnboardingAmount)) return std::nullopt;
    Get<IPersistentData>()->SetValue(key, paid + 1);
    return OnboardingAmount[paid];
}

}  // namespace vellmoor
