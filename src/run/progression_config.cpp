/*
 * Loads the worlds of a combat mode and answers questions about them by world index. Load reads
 * the mode's asset and then has CacheProgression resolve each world to a layout, taking the remote
 * record's choice if the library knows it and the world's own otherwise. The lookups read those
 * cached layouts, which run parallel to the authored worlds, and pass their index through Checked.
 */
#include "run/progression_config.h"

#include "content/archives/required_asset.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(ProgressionConfig, ProgressionConfigsLibrary, PlayersWinRateConfig);

QString MainCampaignProgressionRemoteConfig::GetProgressionIdForWorldIndex(int worldIndex) const {
    const auto& entries = MainCampaignProgressionRemoteData;
    // The record counts worlds from 1, so index 0 looks for World 1. If a world is listed twice,
    // the first entry counts.
    const auto entry = std::ranges::find(entries, worldIndex + 1, &ProgressionRemoteConfigEntry::World);
    return entry == entries.end() ? QString() : entry->ProgressionId;
}

void ProgressionEntry::FromJson(const JsonReader& json) {
    if (json.Value().isString()) {
        json.Read(Id);
    } else {
        json.ReadFields(*this);
    }
    // A plain string "forest" gives Id and File "forest" in the default bundle. An object that
    // leaves out File gets the same treatment.
    if (File.isEmpty()) File = Id;
}

Task<Ref<ProgressionConfigsLibrary>> ProgressionConfigsLibrary::Load() {
    return LoadRequiredAsset<ProgressionConfigsLibrary>("progression-config-library", "ProgressionConfigsLibrary");
}

const ProgressionEntry* ProgressionConfigsLibrary::Find(const QString& id) const {
    const auto entry = std::ranges::find(library, id, &ProgressionEntry::Id);
    // The pointer leads into the library's own vector, so it holds just as long as the library
    // exists and its list is unchanged.
    return entry == library.end() ? nullptr : &*entry;
}

Task<Ref<WorldProgressionConfig>> ProgressionConfigsLibrary::GetProgression(QString id) const {
    const ProgressionEntry* entry = Find(id);
    if (!entry) throw Error(QString("The library has no world layout \"%1\"").arg(id));
    co_return co_await LoadRequiredAsset<WorldProgressionConfig>(entry->AssetBundle, entry->File);
}

Task<Ref<ProgressionConfig>> ProgressionConfig::Load(CombatModeType mode) {
    // Checked before loading, because the choice of asset below would treat any mode other than
    // Standard as the challenge.
    if (mode != CombatModeType::Standard && mode != CombatModeType::ChaosChallenge) {
        throw Error("Unknown combat mode " + EnumName(mode));
    }
    const auto config = co_await LoadRequiredAsset<ProgressionConfig>(
        "progression/modes", mode == CombatModeType::Standard ? "GameProgression" : "ChaosChallengeProgression");
    // Until this has finished there are no layouts, WorldsAmount is 0 and every lookup throws.
    co_await config->CacheProgression();
    co_return config;
}

// The running game may be reading the layouts, so they are replaced only once all have loaded. The remote record
// swaps the worlds of whichever mode is being cached, the challenge's as well as the campaign's.
Task<> ProgressionConfig::CacheProgression() {
    const Ref<ProgressionConfigsLibrary> library = co_await ProgressionConfigsLibrary::Load();
    const auto& remote = RemoteConfigGetter::GetOrDefault<MainCampaignProgressionRemoteConfig>();
    std::vector<Ref<WorldProgressionConfig>> layouts;
    for (int index = 0; index < std::ssize(worlds); ++index) {
        QString id = remote.GetProgressionIdForWorldIndex(index);
        // A remote value is outside input: one that names no layout must not keep the game from starting.
        if (!id.isEmpty() && !library->Find(id)) {
            LogError(LoggerTags::Progression,
                     QString("The remote layout \"%1\" of world %2 is not in the library").arg(id).arg(index + 1));
            // Clearing the id makes the world fall back to its own layout below. An authored id
            // that the library lacks still throws there, and layouts_ then keeps its former
            // content.
            id.clear();
        }
        // Loaded one after another in the order of worlds, so that an index means the same world
        // in both lists.
        layouts.push_back(co_await library->GetProgression(id.isEmpty() ? worlds[index].Id : id));
    }
    layouts_ = std::move(layouts);
}

std::size_t ProgressionConfig::Checked(int worldIndex) const {
    // Guards both vectors, whose operator[] does not check. A negative index must be caught before
    // it turns into a huge unsigned value.
    if (!IsWorldVisible(worldIndex)) throw Error(QString("%1 has no world index %2").arg(AssetName()).arg(worldIndex));
    return worldIndex;
}

Ref<WorldProgressionConfig> ProgressionConfig::GetProgression(int worldIndex) const {
    // Of 5 worlds, index 7 becomes 4. A negative index is not clamped and throws, as does any
    // index when there are no layouts, since the minimum is then -1 or less.
    return layouts_[Checked(std::min(worldIndex, WorldsAmount() - 1))];
}

const WorldPreview& ProgressionConfig::GetWorldPreviewTemplate(int worldIndex) const {
    return worlds[Checked(worldIndex)].previewTemplate;
}

QString ProgressionConfig::GetWorldId(int worldIndex) const {
    return layouts_[Checked(worldIndex)]->Id;
}

QString ProgressionConfig::GetSerializedWorldId(int worldIndex) const {
    // Reads the authored entry, so it can differ from GetWorldId when the remote record has
    // swapped the layout.
    return worlds[Checked(worldIndex)].Id;
}

float ProgressionConfig::GetPlayersWinRateForEncounter(int worldIndex, int combatIndex) const {
    return layouts_[Checked(worldIndex)]->GetPlayersWinRateForCombatIndex(combatIndex);
}

int ProgressionConfig::GetWorldCombatCount(int worldIndex) const {
    return static_cast<int>(layouts_[Checked(worldIndex)]->CombatStages.size());
}

int ProgressionConfig::GetBattleIndexForWorld(int world, int stageIndex) const {
    // Must come before GetProgression, which would answer for the last world instead. With 5
    // worlds, world 6 gives -1, world 0 logs an error and gives 0, and world 3 asks the layout at
    // index 2.
    if (world > WorldsAmount()) return -1;
    if (world <= 0) {
        LogError(LoggerTags::Progression, "World counting starts from 1");
        return 0;
    }
    return GetProgression(world - 1)->GetCombatIndexForStage(stageIndex);
}

}  // namespace vellmoor
