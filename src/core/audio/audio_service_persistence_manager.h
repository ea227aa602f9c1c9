#pragma once

#include "core/audio/i_audio_service.h"
#include "core/audio/sound_library.h"

namespace vellmoor {

class IDatabase;

// A sound group's settings on this device.
struct AudioDAO {
    QString Id;
    bool IsEnabled = true;
    float Volume = 1;
    float PreviousVolume = 1;
    RECORD(AudioDAO, Id, IsEnabled, Volume, PreviousVolume)
    PRIMARY_KEY(Id)
    STORED_VALUES(VALUES_OF(Volume, 0, 1), VALUES_OF(PreviousVolume, 0, 1))
};

// The audio service's store: the groups' rows, and the clips of the sounds in use.
class AudioServicePersistenceManager : public Shared {
public:
    AudioServicePersistenceManager(Ref<IDatabase> database, Ref<SoundLibrary> soundLibrary)
        : database_(std::move(database)), mySoundLibrary_(std::move(soundLibrary)) {}

    void SaveSoundGroupProperties(const SoundGroupProperties& properties);
    Task<std::optional<AudioDAO>> GetAudioDAO(const QString& id);

    // One of the sound's variants. A failure is logged and passed on.
    Task<Ref<const AudioClip>> GetAudioClip(QString sndName);
    void RemoveSoundFromSoundDict(const QString& sndName) { soundClipsDict_.erase(sndName); }
    void RemoveAllSoundsFromSoundDict() { soundClipsDict_.clear(); }

private:
    Task<AudioClips> LoadAudioClip(QString sndName);

    Ref<IDatabase> database_;
    Ref<SoundLibrary> mySoundLibrary_;
    std::map<QString, AudioClips> soundClipsDict_;
};

inline constexpr auto kAudioServiceTag = "[Audio Service]";

}  // namespace vellmoor
