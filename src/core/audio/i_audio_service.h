#pragma once

#include <QPointF>
#include <QStringList>
#include <map>

#include "platform/async/event.h"
#include "platform/async/task.h"

namespace vellmoor {

class SoundGroup;
class SoundPlayer;

// How one clip is played.
struct SoundPlayerProperties {
    bool Loop = false;
    // A pitch is drawn from x to y each time the clip starts.
    QPointF PitchRange{1, 1};
    // When false, a request for a sound that is playing in the group gets that player and starts nothing.
    bool Additively = true;
};

struct SoundGroupProperties {
    QString Id;
    QString VolumeKey;
    bool Enabled = true;
    float Volume = 1;
    float PreviousVolume = 1;
    int MinDB = -80;
    int MaxDB = 20;

    // In decibels.
    float ScaleVolume(float normalizedVolume) const {
        return std::clamp(normalizedVolume, 0.0f, 1.0f) * static_cast<float>(MaxDB - MinDB) + static_cast<float>(MinDB);
    }
};

// Plays named sounds in groups whose switches and volumes are saved. A request gives null when its group is off or no
// player is idle; an unknown group or sound is an Error. Times are real seconds.
class IAudioService : public Service {
public:
    virtual const std::map<QString, Ref<SoundGroup>>& SoundGroups() const = 0;
    virtual const SoundGroupProperties& GetSoundGroupProperties(const QString& soundGroupID) const = 0;

    virtual Task<Ref<SoundPlayer>> PlayAudio(QString audioName, SoundPlayerProperties properties,
                                             QString soundGroupID) = 0;
    // Plays the names one after another, each with its own properties.
    virtual Task<Ref<SoundPlayer>> PlayAudio(QStringList audioNames, std::vector<SoundPlayerProperties> properties,
                                             QString soundGroupID) = 0;
    virtual Task<Ref<SoundPlayer>> AudioFadeIn(QString audioName, SoundPlayerProperties properties,
                                               QString soundGroupID, float time) = 0;
    virtual Task<Ref<SoundPlayer>> AudioFadeOut(QString audioName, SoundPlayerProperties properties,
                                                QString soundGroupID, float time, bool stopFadingOutSound) = 0;
    // Replaces what the group is playing.
    virtual Task<Ref<SoundPlayer>> AudioTransition(QString soundGroupID, QStringList audioNames,
                                                   std::vector<SoundPlayerProperties> properties, float fadeOutTime,
                                                   float fadeInTime, bool crossFade,
                                                   bool stopFadingOutSound = true) = 0;

    virtual void MuteGroup(const QString& soundGroupID, bool state) = 0;
    virtual void UpdateSoundGroupVolume(const QString& soundGroupID, float volume) = 0;
    virtual void EnableSoundGroup(const QString& soundGroupID, bool status) = 0;
    virtual void PauseAllSounds(const QString& soundGroupID) = 0;
    virtual void UnPauseAllSounds(const QString& soundGroupID) = 0;
    virtual void StopAllSounds(const QString& soundGroupID) = 0;
    virtual void StopSound(const QString& soundGroupName, const QString& soundName) = 0;
    virtual void RemoveSoundFromPersistence(const QString& sndName) = 0;

    virtual void TransitionAudioSnapshot(const QString& snapShotName, float transitionTime) = 0;
    virtual void TransitionBackSnapshot(float transitionTime) = 0;

    Event<const SoundGroupProperties&> OnSoundGroupPropertyChange;
};

}  // namespace vellmoor
