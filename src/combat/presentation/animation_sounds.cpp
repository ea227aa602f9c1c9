/*
 * Gives the timed cues of authored animations a way to play a sound effect or scale the music,
 * each call wrapped in Guarded.
 */
#include "combat/presentation/animation_sounds.h"

#include "core/audio/i_audio_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "platform/scene/qml_types.h"

namespace vellmoor {

void TriggerSoundByAnimation::PlaySoundBasedOnAnimation(const QString& name) {
    Guarded([&] { PlaySfx(name); });
}

void ChangeSoundVolumeByAnimation::ChangeBGMSound(float factor) {
    using namespace SoundConstants;
    // The factor applies to the standard volume, not the current one, so two calls with 0.5 still
    // give half.
    Guarded([&] { Get<IAudioService>()->UpdateSoundGroupVolume(BGMSoundGroup, BGMStandardVolume * factor); });
}

REGISTER_QML_TYPES(TriggerSoundByAnimation, ChangeSoundVolumeByAnimation);

}  // namespace vellmoor
