#pragma once

#include <map>
#include <set>

#include "core/constants/character.h"
#include "modes/i_progression_track_service.h"
#include "modes/progression_track_data.h"

namespace vellmoor {

class IProgressionManager;
struct RunHighscore;

// How the selected hero's track stands.
class CharacterProgressionTrackCache {
public:
    explicit CharacterProgressionTrackCache(vellmoor::Character character) : character_(character) {}

    vellmoor::Character Character() const { return character_; }
    // The hero's record: the highest world reached and the last battle won in it.
    const UnlockRule& CurrentUnlockRule() const { return currentUnlockRule_; }
    bool IsProgressionTrackUnlocked() const { return isProgressionTrackUnlocked_; }
    // Per attribute, the runes owned, each with an entry that names it.
    const StatValuesPerAttribute& StatIncrements() const { return statIncrements_; }
    // In the order of the saved rows.
    const TrackUpgradeConfigList& OwnedUpgrades() const { return ownedUpgrades_; }
    bool Owns(const QString& upgradeId) const;
    // In lane order.
    const TrackSectionCacheList& TrackSectionCaches() const { return trackSectionCaches_; }

    void UpdateProgressionRelatedCaches(bool unlocked, UnlockRule rule) {
        isProgressionTrackUnlocked_ = unlocked;
        currentUnlockRule_ = rule;
    }
    void UpdateUpgradesRelatedCaches(StatValuesPerAttribute increments, TrackUpgradeConfigList owned) {
        statIncrements_ = std::move(increments);
        ownedUpgrades_ = std::move(owned);
    }
    // Works the states out afresh from the record and the runes owned. A null lane gives no sections.
    void UpdateTrackSectionCaches(const ProgressionTrackLane* lane, const TrackUpgradesLibrary& library);

private:
    std::vector<TrackUpgradeCache> CreateTrackUpgradeCaches(const ProgressionTrackSection& section, bool unlocked,
                                                            bool& previousOwned,
                                                            const TrackUpgradesLibrary& library) const;

    vellmoor::Character character_;
    UnlockRule currentUnlockRule_;
    bool isProgressionTrackUnlocked_ = false;
    StatValuesPerAttribute statIncrements_;
    TrackUpgradeConfigList ownedUpgrades_ = std::make_shared<const std::vector<Ref<const TrackUpgradeConfig>>>();
    TrackSectionCacheList trackSectionCaches_ = std::make_shared<const std::vector<TrackSectionCache>>();
};

// Keeps the selected hero's track worked out: whether it is open, the sections and the state of each rune, and the
// stat increments of the runes owned. The lanes and the overrides are read once, at set-up.
class ProgressionTrackService : public IProgressionTrackService {
public:
    // "archive/name" of the library asset.
    static constexpr auto upgradesLibraryPath = "progression-track/TrackUpgradesLibrary";

    // Subscribed to the manager's hero selection, new records and started runs.
    static Ref<ProgressionTrackService> Create(Ref<IProgressionManager> progressionManager);

    // What makes a layout unfit for the track: a hero with no lane or two, a rule before world 1 or battle -1, two
    // sections of a lane whose rules cannot be told apart (in one world, with battle -1 in one of them), a section
    // that opens before the one ahead of it, a rune that the library lacks, a card rune, or a rune in two places.
    // Empty when there is none.
    static QString FaultOf(const ProgressionTrackRemoteConfig& config, const TrackUpgradesLibrary& library);
    // The overrides in a remote text, without the entries that lack a number (each dropped with an error in the log).
    // Throws for a text that is no list of overrides.
    static TrackUpgradeOverridesRemoteConfig ReadOverrides(const QString& text);

    Task<> Setup() override;
    bool IsSelectedCharacterTrackUnlocked() const override;
    Task<bool> IsCharacterTrackUnlocked(Character hero) override;
    Task<bool> GiveUpgrade(Character hero, QString upgradeId) override;
    Ref<const TrackUpgradeConfig> GetUpgradeConfig(const QString& upgradeId) const override;
    TrackSectionCacheList GetTrackSectionCachesForCurrentCharacter() const override;
    int GetUnclaimedStatsCountForCurrentCharacter() const override;
    int GetUnlockedSectionsCountForCurrentCharacter() const override;
    bool HasAlerts() const override;
    Task<StatValuesPerAttribute> GetStatsIncrement(Character hero) override;
    std::optional<TrackUpgradeData> TryGetTrackUpgradeDataInRemoteConfig(const QString& upgradeId) const override;

    const ProgressionTrackRemoteConfig& TrackLanes() const { return trackLanesRemoteConfig_; }

private:
    using Cache = std::shared_ptr<CharacterProgressionTrackCache>;

    Task<> SetupCharacterCaches(Character hero);
    // Each works on the cache as it was when it began: one that a new hero's cache replaces meanwhile is dropped.
    Task<> UpdateCharacterProgressionRelatedCaches();
    Task<> UpdateUpgradesRelatedCaches();
    Task<bool> CalculateFeatureUnlocked(Character hero, UnlockRule rule);
    Task<TrackUpgradeConfigList> GetOwnedUpgradesFromPersistence(Character hero);
    static StatValuesPerAttribute CalculateStatsIncrement(const std::vector<Ref<const TrackUpgradeConfig>>& owned);
    bool IsCurrentCharacterStatsTrackCompleted() const;
    // The first section, in lane order, that the rule opens now; -1 for none.
    int HasNewUnlockedSection(const UnlockRule& rule) const;
    void RebuildSections(CharacterProgressionTrackCache& cache) const;

    Task<> OnCharacterSelected(Character hero);
    Task<> OnUpdateRunHighScore(RunHighscore highscore);
    Task<> OnIncrementedCharacterRuns(int startedRuns);

    Ref<IProgressionManager> progressionManager_;
    ProgressionTrackRemoteConfig trackLanesRemoteConfig_;
    TrackUpgradeOverridesRemoteConfig upgradeOverridesRemoteConfig_;
    Ref<TrackUpgradesLibrary> upgradesLibrary_ = std::make_shared<TrackUpgradesLibrary>();
    Cache characterTrackCache_;
    // The runes whose rows are being written, per hero: a second give while one is under way gives nothing.
    std::map<Character, std::set<QString>> beingGiven_;
};

}  // namespace vellmoor
