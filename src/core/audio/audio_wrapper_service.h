#pragma once

#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_library.h"

namespace vellmoor {

class AudioWrapperService : public IAudioWrapperService {
public:
    Task<> ForceAudioBundleToLoad(QString desiredSound) override;
    void ClearLoadedAudios() override { audioDictionary_.clear(); }

    Task<> PlayBgm(QString bgmName, bool crossFade) override;
    Task<> PlaySfx(QString sfxName, SoundAdditiviness additive, SoundLoop loop) override;

    bool IsBgmEnabled() const override;
    Task<> ToggleBgm() override;
    bool IsSfxEnabled() const override;
    void ToggleSfx() override;

private:
    // Changes of music take turns, or two that load at the same time would both play. Ends when all earlier turns
    // have; the caller's lasts as long as `turn`.
    Task<> WaitForTurn(Task<> turn);

    std::map<QString, AudioClips> audioDictionary_;
    Task<> lastTurn_;
};

}  // namespace vellmoor
