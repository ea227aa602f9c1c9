/*
 * Answers how often a timed reward may be claimed and how long its interval lasts. A lookup asks
 * the remote configuration first and the entries of the loaded asset second, and falls back to a
 * strict default when neither knows the reward. The lists by category are built from the asset
 * alone and then cached, so they do not follow remote changes.
 */
#include "idle/timed_rewards_config.h"

#include "content/archives/bundle_resources.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(TimedRewardsConfig);

namespace {

constexpr qint64 kIntervalWithoutEntry = 10 * Epoch::Week;

// The first remote entry whose name matches wins, and it stands alone: nothing is filled in from
// the asset's entry for the same reward. A category that cannot be parsed is logged and stays
// None, while the claims and interval are still used.
std::optional<TimedRewardsConfigEntry> RemoteEntryOf(TimedReward reward) {
    const auto& remote = RemoteConfigGetter::GetOrDefault<TimedRewardsRemoteConfig>();
    for (const TimedRewardsRemoteConfigEntry& remoteEntry : remote.TimedRewardsRemoteData) {
        if (remoteEntry.TimedReward != EnumName(reward)) continue;
        TimedRewardsConfigEntry entry{.TimedReward = reward, .MaxClaimsPerInterval = remoteEntry.MaxClaimsPerInterval};
        if (const auto category =
                ParseEnum<TimedRewardCategory>(remoteEntry.TimedRewardCategory, Qt::CaseInsensitive)) {
            entry.TimedRewardCategory = *category;
        } else {
            LogError(LoggerTags::TimedReward, "No Entry found for " + remoteEntry.TimedRewardCategory +
                                                  " in TimeRewardsCategory's remote configs.");
        }
        Epoch::ParseDayHourMinute(remoteEntry.IntervalDuration, entry.Days, entry.Hours, entry.Minutes);
        return entry;
    }
    return std::nullopt;
}

}  // namespace

qint64 TimedRewardsConfigEntry::IntervalSeconds() const {
    return Epoch::InSeconds(Days, Hours, Minutes);
}

Task<Ref<TimedRewardsConfig>> TimedRewardsConfig::LoadAsset() {
    return BundleResources::LoadAssetAsync<TimedRewardsConfig>("store-configs", "TimedRewardsConfig");
}

std::optional<TimedRewardsConfigEntry> TimedRewardsConfig::GetRewardEntry(TimedReward reward) const {
    if (auto remote = RemoteEntryOf(reward)) return remote;
    const auto entry = std::ranges::find(entries, reward, &TimedRewardsConfigEntry::TimedReward);
    if (entry != entries.end()) return *entry;
    LogError(LoggerTags::TimedReward, "No Entry found for " + EnumName(reward) + " in TimeRewardsConfig");
    return std::nullopt;
}

qint64 TimedRewardsConfig::GetEpochTimeClaimInterval(TimedReward reward) const {
    const auto entry = GetRewardEntry(reward);
    return entry ? entry->IntervalSeconds() : kIntervalWithoutEntry;
}

int TimedRewardsConfig::GetMaxClaimsPerIntervalAmount(TimedReward reward) const {
    const auto entry = GetRewardEntry(reward);
    return entry ? entry->MaxClaimsPerInterval : 1;
}

std::vector<TimedReward> TimedRewardsConfig::ConfiguredRewards() const {
    std::vector<TimedReward> rewards;
    for (const TimedReward reward : EnumValues<TimedReward>()) {
        // Looks in both sources directly, because GetRewardEntry would log an error for each
        // reward that has no entry.
        if (RemoteEntryOf(reward) || std::ranges::count(entries, reward, &TimedRewardsConfigEntry::TimedReward)) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

const std::vector<TimedReward>& TimedRewardsConfig::GetAllEntryRewardsByCategory(TimedRewardCategory category) const {
    // An empty list is cached too, so a category without rewards is searched for once. The
    // reference handed out stays valid when other categories are added, since std::map does not
    // move its elements.
    const auto [found, isNew] = rewardsByCategory_.try_emplace(category);
    if (isNew) {
        for (const TimedRewardsConfigEntry& entry : entries) {
            if (entry.TimedRewardCategory == category) found->second.push_back(entry.TimedReward);
        }
    }
    return found->second;
}

}  // namespace vellmoor
