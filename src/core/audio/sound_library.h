#pragma once

#include <QStringList>

#include "platform/assets/asset.h"
#include "platform/async/task.h"
#include "platform/audio/audio_mixer.h"

namespace vellmoor {

struct AudioClip;
using AudioClips = std::vector<Ref<const AudioClip>>;

// A sound's name, and the variants of which each request plays one.
struct SoundEntry {
    QString Name;
    QStringList SoundClipsNames;
    QString BundleName;
    RECORD(SoundEntry, Name, SoundClipsNames, BundleName)
};

struct SoundGroupInfo {
    QString SoundGroupID;
    // These follow the group when it is switched on or off.
    QStringList ChildGroupIds;
    bool Enabled = true;
    QString MixerGroup;
    QString VolumeKey;
    float DefaultVolume = 1;
    // Decibels at the volumes 0 and 1.
    int MinVolume = -80;
    int MaxVolume = 0;
    RECORD(SoundGroupInfo, SoundGroupID, ChildGroupIds, Enabled, MixerGroup, VolumeKey, DefaultVolume, MinVolume,
           MaxVolume)
};

// Which sounds there are, where their clips lie, and the groups they play in.
struct SoundLibrary : Asset {
    std::vector<SoundEntry> SoundCatalog;
    std::vector<SoundGroupInfo> SoundGroupInfos;
    AudioMixerConfig AudioMixer;
    RECORD(SoundLibrary, SoundCatalog, SoundGroupInfos, AudioMixer)

    // The archive and the asset of the library, and the pattern of the clip archives' names (the group, in lower case).
    static constexpr auto SoundLibraryBundleName = "sounds/library";
    static constexpr auto SoundLibraryFileName = "SoundLibrary";
    static constexpr auto SoundClipBundleName = "sounds/clips/{0}";

    // The game's own.
    static Task<Ref<SoundLibrary>> Load();

    // An unknown name, and a clip that cannot be loaded, are Errors.
    const SoundEntry& EntryOf(const QString& desiredSound) const;
    Task<AudioClips> GetAudioClipsOfAName(QString desiredSound) const;
    // The archive that holds the sound's clips.
    Task<QString> GetBundleName(QString desiredSound) const;
};

}  // namespace vellmoor
