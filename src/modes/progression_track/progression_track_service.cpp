/*
 * Works out the selected hero's progression track from the lanes, the rune library, the overrides,
 * the hero's record and the saved rune rows. Setup loads the shared content and then builds a
 * cache for the hero; selecting a hero replaces that cache, while new records and started runs
 * refresh its progress. A completed refresh rebuilds the section list, from which the counts,
 * alerts and analytics are read. GiveUpgrade writes the row before it touches the cache, so memory
 * does not run ahead of the database. Coroutines hold their own pointer to the cache while they
 * wait, since a new hero may replace it.
 */
#include "modes/progression_track/progression_track_service.h"

#include <QJsonArray>
#include <QJsonObject>

#include "content/archives/bundle_resources.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "economy/i_credits.h"
#include "modes/progression_track/progression_track_analytics.h"
#include "modes/progression_track/track_upgrade_dao.h"
#include "platform/system/error.h"
#include "quests/i_feature_unlock_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"

namespace vellmoor {

namespace {

// FaultOf demands exactly one lane for each hero listed here, so a hero added to the game needs an
// entry for its lane to be required.
constexpr std::array kHeroes{Character::Swordsman, Character::Witch};

// The shared list is constant: a change builds a new list, and a reader that still holds the old
// one sees it unaltered.
TrackUpgradeConfigList Share(std::vector<Ref<const TrackUpgradeConfig>> configs) {
    return std::make_shared<const std::vector<Ref<const TrackUpgradeConfig>>>(std::move(configs));
}

}  // namespace

// Compares ids, not pointers. The list starts out empty rather than null, so this also works
// before the rows are read.
bool CharacterProgressionTrackCache::Owns(const QString& upgradeId) const {
    return std::ranges::any_of(*ownedUpgrades_, [&](const auto& config) { return config->UpgradeId() == upgradeId; });
}

void CharacterProgressionTrackCache::UpdateTrackSectionCaches(const ProgressionTrackLane* lane,
                                                              const TrackUpgradesLibrary& library) {
    // Built aside and put in place whole at the end, so a list already handed out keeps its old
    // states.
    std::vector<TrackSectionCache> sections;
    if (lane) {
        // Carried over the whole lane: a section's first rune waits for the last one of the section before.
        bool previousOwned = true;
        const auto& laneSections = lane->Sections;
        for (std::size_t index = 0; index < laneSections.size(); ++index) {
            const ProgressionTrackSection& section = laneSections[index];
            const bool unlocked = currentUnlockRule_.IsFulfilledBy(section.UnlockRule);
            // Marks where the open part of the lane ends: with sections 1 and 2 open and 3 locked,
            // only section 2 is marked. The lane's last section has none after it and is not
            // marked.
            const bool nextLocked = index + 1 < laneSections.size() &&
                                    !currentUnlockRule_.IsFulfilledBy(laneSections[index + 1].UnlockRule);
            // The call also moves previousOwned on to this section's last rune, so the sections
            // must be handled in lane order.
            sections.push_back({.UnlockRule = section.UnlockRule,
                                .Unlocked = unlocked,
                                .IsLastBeforeLockedSections = unlocked && nextLocked,
                                .UpgradeCaches = CreateTrackUpgradeCaches(section, unlocked, previousOwned, library)});
        }
    }
    trackSectionCaches_ = std::make_shared<const std::vector<TrackSectionCache>>(std::move(sections));
}

// A rune that the library lacks is left out of its section, after the error of the lookup.
std::vector<TrackUpgradeCache> CharacterProgressionTrackCache::CreateTrackUpgradeCaches(
    const ProgressionTrackSection& section, bool unlocked, bool& previousOwned,
    const TrackUpgradesLibrary& library) const {
    std::vector<TrackUpgradeCache> upgrades;
    // With runes A, B and C in an open section and only A owned, A is Claimed, B is Available
    // because A is owned, and C is Blocked because B is not.
    for (const QString& id : section.UpgradeIds) {
        const bool owned = Owns(id);
        TrackUpgradeState state = TrackUpgradeState::Blocked;
        // In a locked section even an owned rune stays Blocked, though it still counts as owned
        // for the rune after it.
        if (unlocked && owned)
            state = TrackUpgradeState::Claimed;
        else if (unlocked && previousOwned)
            state = TrackUpgradeState::Available;
        // Has to follow the choice of state, or each rune would be tested against itself instead
        // of the one before it.
        previousOwned = owned;
        if (Ref<const TrackUpgradeConfig> config = library.GetUpgrade(id)) upgrades.push_back({config, state});
    }
    return upgrades;
}

// The handlers for records and started runs use the hero's cache without a test, so Setup must
// have run before the manager reports either.
Ref<ProgressionTrackService> ProgressionTrackService::Create(Ref<IProgressionManager> progressionManager) {
    const auto service = std::make_shared<ProgressionTrackService>();
    service->progressionManager_ = progressionManager;
    progressionManager->OnCharacterSelected.Subscribe(service.get(), &ProgressionTrackService::OnCharacterSelected);
    progressionManager->OnUpdateRunHighScore.Subscribe(service.get(), &ProgressionTrackService::OnUpdateRunHighScore);
    progressionManager->OnIncrementedCharacterRuns.Subscribe(service.get(),
                                                             &ProgressionTrackService::OnIncrementedCharacterRuns);
    return service;
}

// Returns at the first fault, so a layout with several shows them one at a time. The library has
// to be loaded beforehand, because the rune ids are looked up in it.
QString ProgressionTrackService::FaultOf(const ProgressionTrackRemoteConfig& config,
                                         const TrackUpgradesLibrary& library) {
    for (const Character hero : kHeroes) {
        // Two lanes for the witch give "Witch has 2 lanes"; a missing lane gives a count of 0 and
        // is refused in the same way.
        const auto count = std::ranges::count(config.TrackLanes, hero, &ProgressionTrackLane::Character);
        if (count != 1) return QString("%1 has %2 lanes").arg(EnumName(hero)).arg(count);
    }
    const auto ruleText = [](const UnlockRule& rule) {
        // World 2 with battle 5 reads "2-5", and with battle -1 it reads "2--1".
        return QString("%1-%2").arg(rule.WorldIndex).arg(rule.BattleIndex);
    };
    const UnlockRule& trackRule = config.TrackUnlock.UnlockRule;
    if (trackRule.WorldIndex < 1 || trackRule.BattleIndex < UnlockRule::kAnyBattle)
        return "The track opens at " + ruleText(trackRule) + ", which is no battle";
    if (config.TrackUnlock.RunsBeforeUnlock < 0) return "The track opens after fewer than no runs";
    // One set serves all the lanes, so a rune shared by two heroes is refused just like one
    // repeated within a lane.
    std::set<QString> placed;
    for (const ProgressionTrackLane& lane : config.TrackLanes) {
        const QString hero = EnumName(lane.Character);
        for (std::size_t index = 0; index < lane.Sections.size(); ++index) {
            const ProgressionTrackSection& section = lane.Sections[index];
            const UnlockRule& rule = section.UnlockRule;
            const QString where = QString("Section %1 of %2").arg(index + 1).arg(hero);
            if (rule.WorldIndex < 1 || rule.BattleIndex < UnlockRule::kAnyBattle)
                return where + " opens at " + ruleText(rule) + ", which is no battle";
            // Compares with every earlier section, not just the neighbour, so the message can name
            // the exact section that clashes.
            for (std::size_t other = 0; other < index; ++other) {
                const UnlockRule& earlier = lane.Sections[other].UnlockRule;
                // Asked in both directions, so that the outcome does not depend on which of the
                // two rules holds battle -1.
                if (rule.IsEqual(earlier) || earlier.IsEqual(rule)) {
                    return where + " cannot be told from section " + QString::number(other + 1) + ": " +
                           ruleText(rule) + " and " + ruleText(earlier) + " (battle -1 stands for every battle)";
                }
            }
            // A rune waits for the one before it, even across sections. A section that opened
            // ahead of its predecessor would have its first rune blocked by a rune that cannot be
            // bought yet.
            if (index > 0 && rule.CompareTo(lane.Sections[index - 1].UnlockRule) < 0)
                return where + " opens before the one ahead of it";
            for (const QString& id : section.UpgradeIds) {
                const Ref<const TrackUpgradeConfig> upgrade = library.GetUpgrade(id);
                if (!upgrade) return where + " names the unknown rune " + id;
                // Both tests are needed because CalculateStatsIncrement leaves out a rune that
                // fails either one: it could be owned and yet add nothing.
                if (upgrade->UpgradeType() != TrackUpgradeType::StatUpgrade || !upgrade->StatReward())
                    return where + " names " + id + ", which raises no stat";
                if (!placed.insert(id).second) return "The rune " + id + " stands in two places";
            }
        }
    }
    return {};
}

TrackUpgradeOverridesRemoteConfig ProgressionTrackService::ReadOverrides(const QString& text) {
    const QString key = TrackUpgradeOverridesRemoteConfig::kRemoteKey;
    // An empty text is no error: it means no overrides, and the runes keep their own numbers.
    if (text.isEmpty()) return {};
    const QJsonObject object = ParseJson(text.toUtf8(), key).toObject();
    // A text whose top level is no object turns into an empty object, so this test refuses it as
    // well.
    if (!object.value("Upgrades").isArray()) throw Error("The remote " + key + " has no list of Upgrades");
    auto overrides = FromJson<TrackUpgradeOverridesRemoteConfig>(object, {.name = key});
    std::set<QString> seen;
    for (const TrackUpgradeData& entry : overrides.Upgrades) {
        // Lookups take the first entry of an id, so a repeated one has no effect and is not
        // reported. An entry with an unusable increment stays in the list, because its price still
        // applies.
        if (!seen.insert(entry.UpgradeId).second || entry.RaisesItsStat()) continue;
        LogError(LoggerTags::ProgressionTrack, QString("The override of %1 in %2 raises its stat by %3; the rune keeps "
                                                       "its own increment")
                                                   .arg(entry.UpgradeId, key)
                                                   .arg(entry.StatIncrement));
    }
    return overrides;
}

// A layout that cannot make the tracks, and overrides that are no list, give way to the built-in ones.
Task<> ProgressionTrackService::Setup() {
    // The order matters: the lanes are checked against the library, and the hero's cache needs the
    // lanes, the library and the overrides that set the increments.
    const QString overridesKey = TrackUpgradeOverridesRemoteConfig::kRemoteKey;
    try {
        upgradeOverridesRemoteConfig_ = ReadOverrides(Get<IRemoteConfig>()->GetValue(overridesKey));
    } catch (const std::exception& error) {
        LogError(PackageLogTags::RemoteConfig, "Remote value [" + overridesKey + "] rejected: " + error.what());
        // The built-in text goes through the same reader, but nothing catches an error here, so a
        // fault in it ends the set-up.
        upgradeOverridesRemoteConfig_ = ReadOverrides(Get<IRemoteConfig>()->GetDefaultValue(overridesKey));
    }

    const QString address = upgradesLibraryPath;
    // Splits at the last slash: "progression-track/TrackUpgradesLibrary" gives the archive
    // "progression-track" and the asset "TrackUpgradesLibrary".
    const QString archive = address.section('/', 0, -2);
    upgradesLibrary_ =
        co_await BundleResources::LoadAssetAsync<TrackUpgradesLibrary>(archive, address.section('/', -1));
    // There is no fallback for the library: without it no lane could be checked and no saved row
    // matched to its rune.
    if (!upgradesLibrary_) throw Error("The track's runes " + address + " cannot be loaded");

    trackLanesRemoteConfig_ = RemoteConfigGetter::GetUsableOrDefault<ProgressionTrackRemoteConfig>(
        [&](const ProgressionTrackRemoteConfig& lanes) { return FaultOf(lanes, *upgradesLibrary_); });
    co_await SetupCharacterCaches(progressionManager_->GetSelectedCharacter());
}

Task<> ProgressionTrackService::SetupCharacterCaches(Character hero) {
    // The new cache is in place before its data arrives, so until the waits below end, readers see
    // a closed track without sections, and then sections without the owned runes.
    characterTrackCache_ = std::make_shared<CharacterProgressionTrackCache>(hero);
    co_await UpdateCharacterProgressionRelatedCaches();
    co_await UpdateUpgradesRelatedCaches();
}

// A record that the campaign cannot place (a world that it does not have) leaves the track as it stood, so that the
// record can still be written.
Task<> ProgressionTrackService::UpdateCharacterProgressionRelatedCaches() {
    const Cache cache = characterTrackCache_;
    UnlockRule rule;
    try {
        // Only an Error is taken as a record that cannot be placed; other exceptions go on to the
        // caller.
        rule = co_await progressionManager_->GetUnlockRuleByCharacter(cache->Character());
    } catch (const Error& error) {
        LogWarning(LoggerTags::ProgressionTrack, QString("The track keeps its state: ") + error.what());
        co_return;
    }
    // The flag and the record are stored together after this wait, so a reader does not meet a new
    // record beside an old flag.
    const bool unlocked = co_await CalculateFeatureUnlocked(cache->Character(), rule);
    cache->UpdateProgressionRelatedCaches(unlocked, rule);
    RebuildSections(*cache);
}

Task<> ProgressionTrackService::UpdateUpgradesRelatedCaches() {
    const Cache cache = characterTrackCache_;
    const TrackUpgradeConfigList owned = co_await GetOwnedUpgradesFromPersistence(cache->Character());
    cache->UpdateUpgradesRelatedCaches(CalculateStatsIncrement(*owned), owned);
    // The increments do not depend on the sections, but the rune states do, so newly read runes
    // show on the track only after this.
    RebuildSections(*cache);
}

void ProgressionTrackService::RebuildSections(CharacterProgressionTrackCache& cache) const {
    cache.UpdateTrackSectionCaches(trackLanesRemoteConfig_.GetTrackLane(cache.Character()), *upgradesLibrary_);
}

// Both conditions must hold. With RunsBeforeUnlock at 3, a hero with 2 started runs stays locked
// however far the record reaches, and the third run opens the track if the record is enough.
Task<bool> ProgressionTrackService::CalculateFeatureUnlocked(Character hero, UnlockRule rule) {
    const ProgressionTrackUnlockRule& trackUnlock = trackLanesRemoteConfig_.TrackUnlock;
    const bool byProgress = rule.IsFulfilledBy(trackUnlock.UnlockRule);
    const CharacterCampaignProgressionDao row = co_await progressionManager_->GetCharacterRunProgression(hero);
    if (row.StartedRuns < trackUnlock.RunsBeforeUnlock || !byProgress) co_return false;
    // Reached at each check that finds the track open, not just the first; the event's own saved
    // flag per hero keeps it from going out again.
    SendAnalytics<AnalyticsProgressionTrackUnlocked>(hero);
    co_return true;
}

// A row whose rune the library no longer has is passed over, after the error of the lookup.
Task<TrackUpgradeConfigList> ProgressionTrackService::GetOwnedUpgradesFromPersistence(Character hero) {
    std::vector<Ref<const TrackUpgradeConfig>> owned;
    for (const TrackUpgradeDao& row : co_await TrackUpgradeDao::GetAllCharacterUpgrades(hero)) {
        if (Ref<const TrackUpgradeConfig> config = upgradesLibrary_->GetUpgrade(row.UpgradeId))
            owned.push_back(std::move(config));
    }
    co_return Share(std::move(owned));
}

StatValuesPerAttribute ProgressionTrackService::CalculateStatsIncrement(
    const std::vector<Ref<const TrackUpgradeConfig>>& owned) {
    StatValuesPerAttribute increments;
    for (const Ref<const TrackUpgradeConfig>& config : owned) {
        const StatUpgradeReward* reward = config->StatReward();
        if (config->UpgradeType() != TrackUpgradeType::StatUpgrade || !reward) continue;
        // This amount already includes a usable override. Two runes of one attribute with amounts
        // 5 and 3 make two entries, each under its own rune id.
        const int amount = config->UpgradeIncreasedAmount();
        increments.Increment(reward->Attribute(), amount,
                             IntInfoStackEntry{.OriginInfo = config->UpgradeId(), .Value = amount});
    }
    return increments;
}

bool ProgressionTrackService::IsSelectedCharacterTrackUnlocked() const {
    // Before the first hero is cached the track counts as closed.
    return characterTrackCache_ && characterTrackCache_->IsProgressionTrackUnlocked();
}

Task<bool> ProgressionTrackService::IsCharacterTrackUnlocked(Character hero) {
    // Works for a hero that is not selected, as it asks the manager rather than the cache. Unlike
    // the refresh, it lets an error about the record reach the caller.
    const UnlockRule rule = co_await progressionManager_->GetUnlockRuleByCharacter(hero);
    co_return co_await CalculateFeatureUnlocked(hero, rule);
}

// Only the cached hero's cache changes, and only for a rune not owned yet: giving a rune twice, or to the other hero,
// leaves the selected hero's stats as they are.
Task<bool> ProgressionTrackService::GiveUpgrade(Character hero, QString upgradeId) {
    const Ref<const TrackUpgradeConfig> config = upgradesLibrary_->GetUpgrade(upgradeId);
    const StatUpgradeReward* reward = config ? config->StatReward() : nullptr;
    if (!reward) {
        LogError(LoggerTags::ProgressionTrack, "The rune " + upgradeId + " raises no stat and is not given");
        co_return false;
    }
    // This copy lets the code after the waits tell whether another cache has taken this one's
    // place.
    const Cache cache = characterTrackCache_;
    const bool cached = cache && cache->Character() == hero;
    std::set<QString>& beingGiven = beingGiven_[hero];
    // Nothing waits between this test and the insert below, so a second call that starts during
    // the write finds the mark and gives nothing.
    if ((cached && cache->Owns(upgradeId)) || beingGiven.contains(upgradeId)) co_return false;
    beingGiven.insert(upgradeId);
    try {
        // Memory holds just the selected hero's runes, so for another hero the saved rows are
        // asked. The mark is set already and covers this read too.
        if (!cached) {
            const auto rows = co_await GameDatabase()->ReadQuery<TrackUpgradeDao>(
                TrackUpgradeDao::SelectUpgradeIdAndCharacter(hero, upgradeId));
            if (!rows.empty()) {
                // Each way out has to take the mark off, or the rune could not be given again
                // while the service lives.
                beingGiven_[hero].erase(upgradeId);
                co_return false;
            }
        }
        co_await TrackUpgradeDao::StoreUpgrade(hero, TrackUpgradeType::StatUpgrade, upgradeId);
    } catch (...) {
        // A write that failed is the caller's to hear of: the tooltip gives the price back.
        beingGiven_[hero].erase(upgradeId);
        throw;
    }
    beingGiven_[hero].erase(upgradeId);

    // A cache that was replaced during the write is left alone, as the new one reads the rows for
    // itself. Ownership is tested again because a load that ran meanwhile may have picked up the
    // new row, and the rune would then count twice.
    if (cache && cache == characterTrackCache_ && cached && !cache->Owns(upgradeId)) {
        std::vector<Ref<const TrackUpgradeConfig>> owned = *cache->OwnedUpgrades();
        owned.push_back(config);
        // Must come before the list is moved away in the next call.
        StatValuesPerAttribute increments = CalculateStatsIncrement(owned);
        cache->UpdateUpgradesRelatedCaches(std::move(increments), Share(std::move(owned)));
        RebuildSections(*cache);
    }
    // Sent after the rebuild, so that the unclaimed count in the event no longer includes a rune
    // just added to the cache.
    SendAnalytics<AnalyticsProgressionTrackStatsUpgraded>(reward->Attribute());
    if (IsCurrentCharacterStatsTrackCompleted()) SendAnalytics<AnalyticsProgressionStatsCompleted>();
    co_return true;
}

Ref<const TrackUpgradeConfig> ProgressionTrackService::GetUpgradeConfig(const QString& upgradeId) const {
    return upgradesLibrary_->GetUpgrade(upgradeId);
}

TrackSectionCacheList ProgressionTrackService::GetTrackSectionCachesForCurrentCharacter() const {
    // An empty list instead of null lets callers walk or measure the result without a test.
    if (!characterTrackCache_) return std::make_shared<const std::vector<TrackSectionCache>>();
    return characterTrackCache_->TrackSectionCaches();
}

int ProgressionTrackService::GetUnclaimedStatsCountForCurrentCharacter() const {
    int count = 0;
    for (const TrackSectionCache& section : *GetTrackSectionCachesForCurrentCharacter()) {
        if (!section.Unlocked) continue;
        count += static_cast<int>(std::ranges::count_if(section.UpgradeCaches, [](const TrackUpgradeCache& upgrade) {
            // Blocked runes count as well as the Available one: an open section of four stat runes
            // with one owned gives 3.
            return !upgrade.Owned() && upgrade.Config->UpgradeType() == TrackUpgradeType::StatUpgrade;
        }));
    }
    return count;
}

int ProgressionTrackService::GetUnlockedSectionsCountForCurrentCharacter() const {
    return static_cast<int>(
        std::ranges::count(*GetTrackSectionCachesForCurrentCharacter(), true, &TrackSectionCache::Unlocked));
}

bool ProgressionTrackService::IsCurrentCharacterStatsTrackCompleted() const {
    // Having nothing unclaimed is not enough, because locked sections are left out of that count:
    // a hero who owns all of section 1 of 3 still has two sections to open.
    return GetUnclaimedStatsCountForCurrentCharacter() < 1 &&
           GetUnlockedSectionsCountForCurrentCharacter() >=
               static_cast<int>(GetTrackSectionCachesForCurrentCharacter()->size());
}

bool ProgressionTrackService::HasAlerts() const {
    if (!IsSelectedCharacterTrackUnlocked()) return false;
    const double balance = Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
    for (const TrackSectionCache& section : *GetTrackSectionCachesForCurrentCharacter()) {
        if (!section.Unlocked) continue;
        for (const TrackUpgradeCache& upgrade : section.UpgradeCaches) {
            // The first Available rune in lane order decides alone. At a price of 200, a balance
            // of 200 raises the alert and 199 does not.
            if (upgrade.State == TrackUpgradeState::Available)
                return balance >= static_cast<double>(upgrade.Config->Price());
        }
    }
    return false;
}

Task<StatValuesPerAttribute> ProgressionTrackService::GetStatsIncrement(Character hero) {
    // The selected hero's sums are ready in memory; for another hero they are worked out from the
    // saved rows on each call.
    if (characterTrackCache_ && characterTrackCache_->Character() == hero)
        co_return characterTrackCache_->StatIncrements();
    co_return CalculateStatsIncrement(*co_await GetOwnedUpgradesFromPersistence(hero));
}

std::optional<TrackUpgradeData> ProgressionTrackService::TryGetTrackUpgradeDataInRemoteConfig(
    const QString& upgradeId) const {
    const auto& entries = upgradeOverridesRemoteConfig_.Upgrades;
    const auto entry = std::ranges::find(entries, upgradeId, &TrackUpgradeData::UpgradeId);
    // No entry is the normal case for a rune without an override, so nothing is logged.
    if (entry == entries.end()) return std::nullopt;
    return *entry;
}

int ProgressionTrackService::HasNewUnlockedSection(const UnlockRule& rule) const {
    const auto& sections = *GetTrackSectionCachesForCurrentCharacter();
    for (std::size_t index = 0; index < sections.size(); ++index) {
        // The result is an index from 0, not a yes or no. If sections 1 and 2 are open and the
        // record opens the third, it is 2, which the caller reports as section 3.
        if (!sections[index].Unlocked && rule.IsFulfilledBy(sections[index].UnlockRule)) return static_cast<int>(index);
    }
    return -1;
}

Task<> ProgressionTrackService::OnCharacterSelected(Character hero) {
    co_await SetupCharacterCaches(hero);
}

// Read on the sections as they stood before the new record: one report for the first section that it opens, and none
// when the same record opens the track itself.
Task<> ProgressionTrackService::OnUpdateRunHighScore(RunHighscore highscore) {
    if (IsSelectedCharacterTrackUnlocked()) {
        // A record that opens the sections at indices 2 and 3 together is reported once, as
        // section 3. Index 0 is a valid find, hence the test against 0.
        if (const int section = HasNewUnlockedSection(highscore.CreateUnlockRule()); section >= 0)
            SendAnalytics<AnalyticsProgressionTrackSectionUnlocked>(section + 1);
    }
    co_await UpdateCharacterProgressionRelatedCaches();
}

Task<> ProgressionTrackService::OnIncrementedCharacterRuns(int /*startedRuns*/) {
    // A started run can open the track without a new record, as the unlock also asks for a number
    // of runs. The count is read again from the hero's row, so the argument is not needed.
    co_await UpdateCharacterProgressionRelatedCaches();
}

// The announcements test whether each hero's track has unlocked at each run's end.
[[maybe_unused]] const bool kSwordsmanUnlockTested = FeatureUnlockRegisterer::RegisterUnlockTest(
    FeatureUnlockName::ProgressionTrackSwordsman, [](int) -> IFeatureUnlockService::UnlockTest {
        // Registration happens while the program's globals are set up; the inner function puts off
        // the service lookup until the test is run.
        return [] { return Get<IProgressionTrackService>()->IsCharacterTrackUnlocked(Character::Swordsman); };
    });
// Each hero has a feature name of its own, so one hero's unlock is tested apart from the other's.
[[maybe_unused]] const bool kWitchUnlockTested = FeatureUnlockRegisterer::RegisterUnlockTest(
    FeatureUnlockName::ProgressionTrackWitch, [](int) -> IFeatureUnlockService::UnlockTest {
        return [] { return Get<IProgressionTrackService>()->IsCharacterTrackUnlocked(Character::Witch); };
    });

}  // namespace vellmoor
