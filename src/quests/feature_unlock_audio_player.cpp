/*
 * Plays the unlock sound over lowered music, then restores the volume after a delay if
 * automaticallyReturnBgmVolumeToNormal is set; otherwise it stays lowered until
 * SetBgmBackToNormalVolume is called.
 */
#include "quests/feature_unlock_audio_player.h"

#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"

namespace vellmoor {

void FeatureUnlockAudioPlayer::OnCreate() {
    if (playOnAwake) PlayUnlockSound();
}

Task<> FeatureUnlockAudioPlayer::PlayUnlockSound() {
    SetBgmVolume(0.4F);
    co_await PlaySfx(SoundNames::CONGRATSII);
    if (!automaticallyReturnBgmVolumeToNormal) co_return;
    // Dividing by 1000.0 keeps fractions: 1500 waits 1.5 seconds.
    co_await Seconds(millisecondsUntilReturnVolumeToNormal / 1000.0);
    SetBgmBackToNormalVolume();
}

void FeatureUnlockAudioPlayer::SetBgmBackToNormalVolume() {
    SetBgmVolume(SoundConstants::BGMStandardVolume);
}

REGISTER_QML_TYPES(FeatureUnlockAudioPlayer);

}  // namespace vellmoor
