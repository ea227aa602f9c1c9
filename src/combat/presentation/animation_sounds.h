#pragma once

#include <QObject>

// What the cues of authored animations call to reach the audio:
//     Cue { at: 0.4; onReached: sounds.PlaySoundBasedOnAnimation("MissAttack") }
namespace vellmoor {

class TriggerSoundByAnimation : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void PlaySoundBasedOnAnimation(const QString& name);
};

class ChangeSoundVolumeByAnimation : public QObject {
    Q_OBJECT

public:
    // 1 restores the music's standard volume.
    Q_INVOKABLE void ChangeBGMSound(float factor);
};

}  // namespace vellmoor
