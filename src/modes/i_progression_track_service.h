#pragma once

#include <algorithm>

#include "core/constants/character.h"
#include "core/constants/unlock_rule.h"
#include "inventory/stat_values.h"
#include "modes/progression_track_types.h"
#include "platform/async/task.h"

namespace vellmoor {

// A rune's record, in progression_track_data.h.
struct TrackUpgradeConfig;

// One rune of a section and how it stands.
struct TrackUpgradeCache {
    Ref<const TrackUpgradeConfig> Config;
    TrackUpgradeState State = TrackUpgradeState::None;

    bool Owned() const { return State == TrackUpgradeState::Claimed; }
};

// One section of the selected hero's lane.
struct TrackSectionCache {
    vellmoor::UnlockRule UnlockRule;
    // The hero's record reaches the section's rule.
    bool Unlocked = false;
    // Unlocked, and the next section is not.
    bool IsLastBeforeLockedSections = false;
    // In the section's order.
    std::vector<TrackUpgradeCache> UpgradeCaches;

    // True for a section without runes too.
    bool AreAllUpgradesOwned() const { return std::ranges::all_of(UpgradeCaches, &TrackUpgradeCache::Owned); }
};

// Lists are handed out shared and never changed: a rebuild makes new ones, so that whoever holds an old list across
// an await keeps a consistent, if stale, picture.
using TrackSectionCacheList = std::shared_ptr<const std::vector<TrackSectionCache>>;
using TrackUpgradeConfigList = std::shared_ptr<const std::vector<Ref<const TrackUpgradeConfig>>>;

// Each hero's track of runes that are bought with coins, one after another, and raise a stat for good. The service
// keeps the selected hero's track worked out and rebuilds it when the hero, the record or the started runs change.
class IProgressionTrackService : public Service {
public:
    virtual Task<> Setup() = 0;
    virtual bool IsSelectedCharacterTrackUnlocked() const = 0;
    // From that hero's own record and started runs; the selected hero's track is left as it is.
    virtual Task<bool> IsCharacterTrackUnlocked(Character hero) = 0;
    // Saves the rune for the hero; true when it was added now, false when the hero owns it already, when it is being
    // given, or when it is no stat rune (nothing is written then) or the write failed. It never takes coins.
    //
    // For the selected hero the row's write starts before the first await, so it joins a WritesTogether that is open
    // around the call: that is how the tooltip pays and gives in one transaction.
    //
    //     Task<bool> stored;
    //     {
    //         const WritesTogether together;
    //         Get<ICurrencyTracker>()->SubtractSoftCurrency(price, spend);
    //         stored = Get<IProgressionTrackService>()->GiveUpgrade(hero, id);
    //     }
    //     if (!co_await stored) ...;  // give the price back
    virtual Task<bool> GiveUpgrade(Character hero, QString upgradeId) = 0;
    // Null, with an error in the log, for an unknown id.
    virtual Ref<const TrackUpgradeConfig> GetUpgradeConfig(const QString& upgradeId) const = 0;
    virtual TrackSectionCacheList GetTrackSectionCachesForCurrentCharacter() const = 0;
    // The stat runes not owned in the open sections.
    virtual int GetUnclaimedStatsCountForCurrentCharacter() const = 0;
    virtual int GetUnlockedSectionsCountForCurrentCharacter() const = 0;
    // Whether the next rune to buy can be afforded.
    virtual bool HasAlerts() const = 0;
    // The selected hero's from memory; another hero's from the save.
    virtual Task<StatValuesPerAttribute> GetStatsIncrement(Character hero) = 0;
    // The first remote override of the rune, if any.
    virtual std::optional<TrackUpgradeData> TryGetTrackUpgradeDataInRemoteConfig(const QString& upgradeId) const = 0;
};

}  // namespace vellmoor
