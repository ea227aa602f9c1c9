/*
 * Declares the audio service, which finds a group by its id and leaves playing, switching and
 * volume to that group. The service owns what the groups share: the store, the player pool and the
 * mixer. Create gives a service that is ready for use; one made directly has no groups until Setup
 * has run.
 */
#pragma once

#include "core/audio/audio_service_persistence_manager.h"
#include "core/audio/sound_group.h"

namespace vellmoor {

class IDatabaseProvider;

struct AudioServiceOptions {
    // Players for all groups together. When none is idle, a request gives null.
    int poolSize = 50;
    // Going back needs the current name and the one before it, so below 2 there is never anything
    // to go back to.
    int snapshotHistorySize = 10;
    // Only something to go back to; the mixer is not moved there.
    QString startSnapshotName;
};

class AudioService : public IAudioService {
public:
    // With the game's own library.
    static Task<Ref<AudioService>> Create(Ref<IDatabaseProvider> databaseProvider);
    // Groups are added one at a time, each after its saved row has been read, so the service is
    // complete only when this task ends.
    Task<> Setup(Ref<IDatabaseProvider> databaseProvider, Ref<SoundLibrary> soundLibrary,
                 AudioServiceOptions options = {});

    const std::map<QString, Ref<SoundGroup>>& SoundGroups() const override { return soundGroups_; }
    // The reference is to the group's own properties, so it shows later changes too.
    const SoundGroupProperties& GetSoundGroupProperties(const QString& id) const override {
        return Group(id).Properties();
    }

    Task<Ref<SoundPlayer>> PlayAudio(QString audioName, SoundPlayerProperties properties, QString id) override;
    Task<Ref<SoundPlayer>> PlayAudio(QStringList audioNames, std::vector<SoundPlayerProperties> properties,
                                     QString id) override;
    Task<Ref<SoundPlayer>> AudioFadeIn(QString audioName, SoundPlayerProperties properties, QString id,
                                       float time) override;
    Task<Ref<SoundPlayer>> AudioFadeOut(QString audioName, SoundPlayerProperties properties, QString id, float time,
                                        bool stopFadingOutSound) override;
    Task<Ref<SoundPlayer>> AudioTransition(QString id, QStringList audioNames,
                                           std::vector<SoundPlayerProperties> properties, float fadeOutTime,
                                           float fadeInTime, bool crossFade, bool stopFadingOutSound) override;

    void MuteGroup(const QString& id, bool state) override;
    void UpdateSoundGroupVolume(const QString& id, float volume) override { Group(id).UpdateSoundGroupVolume(volume); }
    // Switching off stops the group's sounds; switching on does not start them again.
    void EnableSoundGroup(const QString& id, bool status) override { Group(id).EnableSoundGroup(status); }
    void PauseAllSounds(const QString& id) override { Group(id).PauseAllSounds(); }
    void UnPauseAllSounds(const QString& id) override { Group(id).UnPauseAllSounds(); }
    void StopAllSounds(const QString& id) override;
    void StopSound(const QString& id, const QString& soundName) override;
    void RemoveSoundFromPersistence(const QString& sndName) override;

    void TransitionAudioSnapshot(const QString& snapShotName, float transitionTime) override;
    void TransitionBackSnapshot(float transitionTime) override;

private:
    // Reads the group's row, or writes one from the defaults, and then connects the group's
    // changes to the store.
    Task<> AddGroup(SoundGroupInfo info);
    SoundGroup& Group(const QString& id) const;

    Ref<AudioServicePersistenceManager> persistenceManager_;
    // Keeps the groups alive; their links to child groups are plain pointers into this map's
    // objects.
    std::map<QString, Ref<SoundGroup>> soundGroups_;
    // Players' stop handlers hold a reference to this pool, so it has to outlive the sounds that
    // are playing.
    SoundPlayerPool soundPlayerPool_;
    AudioMixer audioMixer_;
    // Oldest first; the last one is the newest transition, or the start name if there has been
    // none.
    QStringList snapshotHistory_;
    int snapshotHistorySize_ = 0;
};

}  // namespace vellmoor
