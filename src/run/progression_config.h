#pragma once

#include "platform/assets/picture_ref.h"
#include "run/encounter_types.h"
#include "run/world_progression_config.h"

namespace vellmoor {

struct ProgressionRemoteConfigEntry {
    // Counted from 1.
    int World = 0;
    QString ProgressionId;
    RECORD(ProgressionRemoteConfigEntry, World, ProgressionId)
};

// Swaps a campaign world's layout for another one from the library.
struct MainCampaignProgressionRemoteConfig {
    static constexpr auto kRemoteKey = "MainCampaignProgression";
    std::vector<ProgressionRemoteConfigEntry> MainCampaignProgressionRemoteData;
    RECORD(MainCampaignProgressionRemoteConfig, MainCampaignProgressionRemoteData)

    // Empty for a world that keeps its own.
    QString GetProgressionIdForWorldIndex(int worldIndex) const;
};

// Where a layout lies. In JSON its id alone stands for the asset of that name in "progression/layouts".
struct ProgressionEntry {
    QString Id;
    QString AssetBundle = "progression/layouts";
    QString File;
    RECORD(ProgressionEntry, Id, AssetBundle, File)
    void FromJson(const JsonReader& json);
};

struct ProgressionConfigsLibrary : Asset {
    std::vector<ProgressionEntry> library;
    RECORD(ProgressionConfigsLibrary, library)

    static Task<Ref<ProgressionConfigsLibrary>> Load();
    // Null when the library has no layout of that id.
    const ProgressionEntry* Find(const QString& id) const;
    Task<Ref<WorldProgressionConfig>> GetProgression(QString id) const;
};

struct PlayersWinRateConfig : Asset {
    // Shown for a run that is lost in the very first battle.
    float MinPercentage = 0;
    float MaxPercentage = 100;
    float MiniBossMultiplier = 1;
    float BossMultiplier = 1;
    RECORD(PlayersWinRateConfig, MinPercentage, MaxPercentage, MiniBossMultiplier, BossMultiplier)
};

// How the campaign screen presents a world.
struct WorldPreview {
    // A localization key.
    QString Title;
    PictureRef Image;
    RECORD(WorldPreview, Title, Image)
};

struct WorldEntry {
    // The library id of the world's own layout.
    QString Id;
    WorldPreview previewTemplate;
    RECORD(WorldEntry, Id, previewTemplate)
};

// The worlds of one mode. World indexes count from 0.
struct ProgressionConfig : Asset {
    EventType EventOnRunStart = EventType::TrainingCardStore;
    std::vector<WorldEntry> worlds;
    Ref<PlayersWinRateConfig> playersWinRateConfig;
    RECORD(ProgressionConfig, EventOnRunStart, worlds, playersWinRateConfig)

    // The mode's configuration with the layouts of its worlds.
    static Task<Ref<ProgressionConfig>> Load(CombatModeType mode);

    int WorldsAmount() const { return static_cast<int>(layouts_.size()); }
    bool IsWorldVisible(int worldIndex) const { return worldIndex >= 0 && worldIndex < WorldsAmount(); }
    // An index past the end gives the last world.
    Ref<WorldProgressionConfig> GetProgression(int worldIndex) const;
    const WorldPreview& GetWorldPreviewTemplate(int worldIndex) const;
    // The id of the layout in use, and that of the authored one.
    QString GetWorldId(int worldIndex) const;
    QString GetSerializedWorldId(int worldIndex) const;
    float GetPlayersWinRateForEncounter(int worldIndex, int combatIndex) const;
    int GetWorldCombatCount(int worldIndex) const;
    // `world` counts from 1. Gives -1 for a world beyond the last.
    int GetBattleIndexForWorld(int world, int stageIndex) const;

private:
    Task<> CacheProgression();
    std::size_t Checked(int worldIndex) const;

    std::vector<Ref<WorldProgressionConfig>> layouts_;
};

}  // namespace vellmoor
