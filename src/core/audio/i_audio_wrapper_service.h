#pragma once

#include "core/audio/sound_names.h"
#include "platform/async/task.h"

namespace vellmoor {

enum class SoundAdditiviness { IsAdditive, IsNotAdditive };
enum class SoundLoop { Loop, DontLoop };

// The game's music and effects.
class IAudioWrapperService : public Service {
public:
    // Keeps a sound's clips in memory until ClearLoadedAudios.
    virtual Task<> ForceAudioBundleToLoad(QString desiredSound) = 0;
    virtual void ClearLoadedAudios() = 0;

    // Music that is already playing goes on undisturbed.
    virtual Task<> PlayBgm(QString bgmName, bool crossFade = false) = 0;
    virtual Task<> PlaySfx(QString sfxName, SoundAdditiviness additive = SoundAdditiviness::IsAdditive,
                           SoundLoop loop = SoundLoop::DontLoop) = 0;

    virtual bool IsBgmEnabled() const = 0;
    virtual Task<> ToggleBgm() = 0;
    virtual bool IsSfxEnabled() const = 0;
    virtual void ToggleSfx() = 0;
};

namespace SoundConstants {

inline constexpr auto CurrentBGMName = "BGMName";
inline constexpr auto NoBGMName = "none";
inline constexpr auto BGMSoundGroup = "BGM";
inline constexpr auto SFXSoundGroup = "SFX";
inline constexpr float BGMStandardVolume = 1.0f;
inline constexpr float LowerBGMVolume = 0.8f;

void PlayUIBGM(bool crossFade = false);

}  // namespace SoundConstants

// Short forms that need not be awaited, and are silent until start-up has registered the audio services.
Task<> PlaySfx(const QString& name, SoundAdditiviness additive = SoundAdditiviness::IsAdditive,
               SoundLoop loop = SoundLoop::DontLoop);
Task<> PlayBgm(const QString& name, bool crossFade = false);
void SetBgmVolume(float volume);

inline Task<> PlaySfx(NamedEnum auto sound) {
    return PlaySfx(EnumName(sound));
}

}  // namespace vellmoor
