/*
 * Answers questions about the track's content: what a rune costs and raises, whose visuals it
 * shows, and which rune, lane or background belongs to an id or a hero. A rune asks the track
 * service for a remote override first and falls back on its own numbers. The library builds its id
 * map on the first lookup, and failed lookups are logged and give an empty result.
 */
#include "modes/progression_track_data.h"

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "modes/i_progression_track_service.h"
#include "platform/assets/asset_types.h"
#include "platform/system/error.h"

namespace vellmoor {

REGISTER_ASSETS(StatUpgradeReward, CardsUpgradeReward, TrackUpgradeConfig, TrackUpgradesLibrary,
                ProgressionTrackScreenConfig);

QString StatUpgradeReward::ToString() const {
    return QString("Stat - %1 + %2").arg(EnumName(attribute)).arg(increment);
}

// An override decides the price even when its increment is unusable: with an own price of 200 and
// an override of 150, the rune costs 150.
int TrackUpgradeConfig::Price() const {
    const auto& remote = TryGetAndCacheRemoteData();
    return remote ? remote->Price : price;
}

int TrackUpgradeConfig::UpgradeIncreasedAmount() const {
    // An override that does not raise the stat is passed over here, so the rune's own increment
    // counts; a rune with no stat reward then gives 0.
    if (const auto& remote = TryGetAndCacheRemoteData(); remote && remote->RaisesItsStat())
        return remote->StatIncrement;
    const StatUpgradeReward* reward = StatReward();
    return reward ? reward->Increment() : 0;
}

// Null means either no reward at all or a reward of another kind, so callers have to test the
// result.
const StatUpgradeReward* TrackUpgradeConfig::StatReward() const {
    return dynamic_cast<const StatUpgradeReward*>(upgradeReward.get());
}

QString TrackUpgradeConfig::GetUpgradeInfoString() const {
    return QString("%1 (%2:%3)").arg(upgradeId).arg(price).arg(upgradeReward ? upgradeReward->ToString() : "");
}

// Follows the copy links to their end. A ring stops before it repeats: if A copies B and B copies
// A, A gives B and B gives A.
const TrackUpgradeConfig& TrackUpgradeConfig::VisualSource() const {
    std::vector<const TrackUpgradeConfig*> seen{this};
    const TrackUpgradeConfig* source = this;
    while (source->copyVisualInfoFromOther && source->upgradeToCopyVisualInfo) {
        const TrackUpgradeConfig* next = source->upgradeToCopyVisualInfo.get();
        if (std::ranges::count(seen, next) > 0) break;
        seen.push_back(next);
        source = next;
    }
    return *source;
}

// Without the service (in the content check) a rune reads its own numbers.
std::optional<TrackUpgradeData> TrackUpgradeConfig::TryGetRemoteData() const {
    const auto service = GameServices::GetService<IProgressionTrackService>();
    return service ? service->TryGetTrackUpgradeDataInRemoteConfig(upgradeId) : std::nullopt;
}

void TrackUpgradesLibrary::TryCreateUpgradesDictCache() const {
    // The map is filled once, so runes added to the list after the first lookup would not be
    // found.
    if (!upgradesDictCache_.empty() || upgrades.empty()) return;
    for (const Ref<TrackUpgradeConfig>& upgrade : upgrades) {
        if (!upgrade || upgradesDictCache_.emplace(upgrade->upgradeId, upgrade).second) continue;
        // A rune is named by its id alone, so two of one id leave no map; none is kept half made.
        upgradesDictCache_.clear();
        throw Error("The track's runes hold " + upgrade->upgradeId + " twice");
    }
}

Ref<const TrackUpgradeConfig> TrackUpgradesLibrary::GetUpgrade(const QString& upgradeId) const {
    TryCreateUpgradesDictCache();
    if (const auto found = upgradesDictCache_.find(upgradeId); found != upgradesDictCache_.end()) return found->second;
    LogError(LoggerTags::ProgressionTrack, "No Upgrade in library for id " + upgradeId);
    return nullptr;
}

const ProgressionTrackLane* ProgressionTrackRemoteConfig::GetTrackLane(vellmoor::Character character) const {
    const auto lane = std::ranges::find(TrackLanes, character, &ProgressionTrackLane::Character);
    // The pointer leads into this config's own list and lasts only as long as that list is left
    // unchanged.
    if (lane != TrackLanes.end()) return &*lane;
    LogError(LoggerTags::ProgressionTrack, QString("No Track Lane configured for %1").arg(EnumName(character)));
    return nullptr;
}

PictureRef ProgressionTrackScreenConfig::GetBackgroundTexture(vellmoor::Character character) const {
    const auto entry = std::ranges::find(contentByCharacters, character, &ContentByCharacter::Character);
    if (entry != contentByCharacters.end()) return entry->BackgroundTexture;
    LogError(
        LoggerTags::ProgressionTrack,
        QString("No Content By Character found for %1 in %2").arg(EnumName(character), "ProgressionTrackScreenConfig"));
    return {};
}

}  // namespace vellmoor
