#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// Plays the fanfare of an unlock over lowered music.
class FeatureUnlockAudioPlayer : public View {
    Q_OBJECT

public:
    VIEW_VALUE(bool, playOnAwake, true)
    VIEW_VALUE(bool, automaticallyReturnBgmVolumeToNormal, false)
    VIEW_VALUE(int, millisecondsUntilReturnVolumeToNormal, 1500)

    Task<> PlayUnlockSound();
    void SetBgmBackToNormalVolume();

private:
    void OnCreate() override;
};

}  // namespace vellmoor
