/*
 * Plays the game's music and effects through the audio service, each in its own group. Changes of
 * music are queued: each waits for the turn before it, and only then reads the name of the current
 * music from the preferences. That name is kept even while music is off, which is how ToggleBgm
 * knows what to start. Effects need no turn and go straight to the service.
 */
#include "core/audio/audio_wrapper_service.h"

#include "core/audio/sound_group.h"
#include "core/logging/verbose_log.h"
#include "core/tools/text_tools.h"
#include "platform/services/preferences.h"

namespace vellmoor {
namespace {

using namespace SoundConstants;

constexpr float kCrossFadeDuration = 0.45f;
// Not additive, so the same song is not started on top of itself.
constexpr SoundPlayerProperties kBgmProperties{.Loop = true, .Additively = false};

Task<> StopOtherBgmSetVolumeAndPlay(QString bgmName) {
    const auto audio = Get<IAudioService>();
    // Stopping comes first: were the same song still playing, PlayAudio would only return its
    // player and not start it anew.
    audio->SoundGroups().at(BGMSoundGroup)->StopAllSounds();
    // Undoes a volume set by SetBgmVolume. A cross-fade leaves that volume as it is.
    audio->UpdateSoundGroupVolume(BGMSoundGroup, BGMStandardVolume);
    co_await audio->PlayAudio(bgmName, kBgmProperties, BGMSoundGroup);
}

Task<> CrossFadeToBgm(QString bgmName) {
    co_await Get<IAudioService>()->AudioTransition(BGMSoundGroup, {bgmName}, {kBgmProperties}, kCrossFadeDuration,
                                                   kCrossFadeDuration, true);
}

}  // namespace

Task<> AudioWrapperService::ForceAudioBundleToLoad(QString desiredSound) {
    if (audioDictionary_.contains(desiredSound)) co_return;
    const auto library = co_await SoundLibrary::Load();
    const AudioClips clips = co_await library->GetAudioClipsOfAName(desiredSound);
    audioDictionary_[desiredSound] = clips;
}

Task<> AudioWrapperService::WaitForTurn(Task<> turn) {
    // The caller's turn goes into `lastTurn_` before the wait begins, so whoever comes next queues
    // behind it. UntilEnded does not pass on a failure, so a failed change does not fail the ones
    // after it.
    co_await UntilEnded(std::exchange(lastTurn_, turn));
}

Task<> AudioWrapperService::PlayBgm(QString bgmName, bool crossFade) {
    const TaskSource<> turn;
    co_await WaitForTurn(turn.AsTask());
    // Compared only after the wait, as an earlier turn may just have started this very song.
    if (Preferences::GetString(CurrentBGMName) == bgmName) co_return;
    co_await (crossFade ? CrossFadeToBgm(bgmName) : StopOtherBgmSetVolumeAndPlay(bgmName));
    // Written last, so a change that fails leaves the old name. With the group off nothing sounds,
    // but the name is still stored for ToggleBgm.
    Preferences::SetString(CurrentBGMName, bgmName);
}

Task<> AudioWrapperService::PlaySfx(QString sfxName, SoundAdditiviness additive, SoundLoop loop) {
    if (VerboseLog::CanLog(VerboseLoggingGroup::SoundFx))
        LogInfo(LoggerTags::Audio, WrapColor("Playing '" + sfxName + "' sfx", kLogYellow));
    const SoundPlayerProperties properties{.Loop = loop == SoundLoop::Loop,
                                           .Additively = additive == SoundAdditiviness::IsAdditive};
    co_await Get<IAudioService>()->PlayAudio(sfxName, properties, SFXSoundGroup);
}

bool AudioWrapperService::IsBgmEnabled() const {
    return Get<IAudioService>()->GetSoundGroupProperties(BGMSoundGroup).Enabled;
}

Task<> AudioWrapperService::ToggleBgm() {
    Get<IAudioService>()->EnableSoundGroup(BGMSoundGroup, !IsBgmEnabled());
    // The group has stopped its sounds by itself when it was switched off, so there is nothing
    // more to do.
    if (!IsBgmEnabled()) co_return;
    const TaskSource<> turn;
    co_await WaitForTurn(turn.AsTask());
    // Read after the wait, to get the name that the last change of music left.
    const QString bgmName = Preferences::GetString(CurrentBGMName, NoBGMName);
    if (bgmName != NoBGMName) co_await StopOtherBgmSetVolumeAndPlay(bgmName);
}

bool AudioWrapperService::IsSfxEnabled() const {
    return Get<IAudioService>()->GetSoundGroupProperties(SFXSoundGroup).Enabled;
}

void AudioWrapperService::ToggleSfx() {
    Get<IAudioService>()->EnableSoundGroup(SFXSoundGroup, !IsSfxEnabled());
}

}  // namespace vellmoor
