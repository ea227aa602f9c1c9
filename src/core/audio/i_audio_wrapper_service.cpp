/*
 * Free functions that forward to the registered audio services and do nothing where none is
 * registered, so callers need no check of their own.
 */
#include "core/audio/i_audio_wrapper_service.h"

#include "core/audio/i_audio_service.h"
#include "core/game_services.h"

namespace vellmoor {

void SoundConstants::PlayUIBGM(bool crossFade) {
    PlayBgm(SoundNames::UIBGM, crossFade);
}

Task<> PlaySfx(const QString& name, SoundAdditiviness additive, SoundLoop loop) {
    const auto audio = GameServices::GetService<IAudioWrapperService>();
    // An empty task, so that a caller may await the result either way.
    return audio ? audio->PlaySfx(name, additive, loop) : Task<>();
}

Task<> PlayBgm(const QString& name, bool crossFade) {
    const auto audio = GameServices::GetService<IAudioWrapperService>();
    return audio ? audio->PlayBgm(name, crossFade) : Task<>();
}

void SetBgmVolume(float volume) {
    // Goes past the wrapper to the group itself. The next music started without a cross-fade sets
    // the volume back to BGMStandardVolume.
    if (const auto audio = GameServices::GetService<IAudioService>())
        audio->UpdateSoundGroupVolume(SoundConstants::BGMSoundGroup, volume);
}

}  // namespace vellmoor
