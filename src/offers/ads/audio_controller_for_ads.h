/*
 * Silences the background music by setting its sound group's volume to 0, and brings it back at a
 * fixed standard volume rather than at whatever was there before.
 */
#pragma once

#include "core/audio/i_audio_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "offers/ads/ad_mediators.h"

namespace vellmoor {

// Changes only the music's volume, never the player's switch.
class AudioControllerForAds : public IAudioControlSystem {
public:
    void TurnMusicOn() override { SetVolume(SoundConstants::BGMStandardVolume); }
    void TurnMusicOff() override { SetVolume(0); }
    // Neither method above writes this flag, so it can be true while the volume is 0.
    bool IsMusicEnabled() const override {
        return Get<IAudioService>()->GetSoundGroupProperties(SoundConstants::BGMSoundGroup).Enabled;
    }

private:
    static void SetVolume(float volume) {
        Get<IAudioService>()->UpdateSoundGroupVolume(SoundConstants::BGMSoundGroup, volume);
    }
};

}  // namespace vellmoor
