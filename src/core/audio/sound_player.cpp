/*
 * Plays the clips of a request in turn on one voice, fades that voice, and keeps idle players in a
 * queue. Play hands the work to a routine that waits out each clip and ends in Stop, where the
 * request is cleared and its listeners are told. A player does not return to the pool by itself:
 * whoever took it must add it again.
 */
#include "core/audio/sound_player.h"

#include "core/async/task_tools.h"
#include "core/audio/audio_service_persistence_manager.h"
#include "core/audio/sound_group.h"
#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "platform/async/time.h"

namespace vellmoor {

void SoundPlayer::Play(SoundRequest request, const SoundGroup& soundGroup) {
    request_ = std::move(request);
    soundGroup_ = &soundGroup;
    audioSource_.Output = soundGroup.Output();
    // A finished fade-out leaves the voice at 0, so each request sets it back to full.
    audioSource_.Volume = 1;
    playing_.Start(PlayingCoroutine());
}

Routine SoundPlayer::PlayingCoroutine() {
    for (index_ = 0; index_ < std::ssize(request_.audioClips); ++index_) {
        const SoundPlayerProperties& properties = request_.properties[index_];
        audioSource_.Loop = properties.Loop;
        audioSource_.Pitch = Rng::Independent().Range(static_cast<float>(properties.PitchRange.x()),
                                                      static_cast<float>(properties.PitchRange.y()));
        audioSource_.Play(request_.audioClips[index_]);
        // During a pause isPaused_ holds the routine at this clip, even if the voice reports that
        // it is not playing.
        co_await Until([this] { return !IsPlaying() && !isPaused_; });
    }
    Stop();
}

void SoundPlayer::Pause() {
    isPaused_ = soundGroup_ != nullptr;
    audioSource_.SetPaused(true);
}

void SoundPlayer::UnPause() {
    isPaused_ = false;
    audioSource_.SetPaused(false);
}

void SoundPlayer::Stop() {
    audioSource_.Stop();
    playing_.StopAll();
    fading_.StopAll();
    // Listeners are told while the request is still set, so they can read AudioNames. The event is
    // emptied first, so a Stop from within a listener does not tell them twice.
    std::exchange(OnSoundPlayerStop, {})(RefTo(this));
    request_ = {};
    soundGroup_ = nullptr;
    index_ = 0;
    isPaused_ = false;
}

Task<> SoundPlayer::FadeIn(float time) {
    return Fade(0, GroupVolume(), time, false);
}

Task<> SoundPlayer::FadeOut(float time, bool stop) {
    return Fade(GroupVolume(), 0, time, stop);
}

float SoundPlayer::GroupVolume() const {
    return soundGroup_ ? soundGroup_->Properties().Volume : 0;
}

Task<> SoundPlayer::Fade(float from, float to, float time, bool stop) {
    fading_.StopAll();
    const RoutineHandle fade = fading_.Start(FadeCoroutine(from, to, time, stop));
    return ConditionalAwaiter([fade] { return !fade.IsRunning(); });
}

Routine SoundPlayer::FadeCoroutine(float from, float to, float time, bool stop) {
    // From 0 to 0.8 over 2 seconds, the volume is 0.2 after half a second. A time of 0, or equal
    // ends, skips the loop and goes straight to the final volume.
    for (float elapsed = 0; elapsed < time && from != to; elapsed += Time::RealDelta()) {
        audioSource_.Volume = std::lerp(from, to, elapsed / time);
        co_await NextFrame();
    }
    audioSource_.Volume = to;
    if (stop) Stop();
}

SoundPlayerPool::SoundPlayerPool(int poolSize) {
    for (; poolSize > 0; --poolSize) AddSoundPlayerToPool(std::make_shared<SoundPlayer>());
}

Ref<SoundPlayer> SoundPlayerPool::GetPlayerSoundFromPool() {
    if (soundPlayersPool_.empty()) {
        LogError(kAudioServiceTag, "There is no available SoundPlayer in queue");
        return nullptr;
    }
    Ref<SoundPlayer> player = std::move(soundPlayersPool_.front());
    soundPlayersPool_.pop_front();
    return player;
}

}  // namespace vellmoor
