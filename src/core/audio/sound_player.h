#pragma once

#include <deque>

#include "core/audio/i_audio_service.h"
#include "platform/audio/voice.h"

namespace vellmoor {

// Sounds to play one after another, each with its clip and its properties.
struct SoundRequest {
    QStringList audioNames;
    std::vector<Ref<const AudioClip>> audioClips;
    std::vector<SoundPlayerProperties> properties;
};

// Plays one request at a time for a sound group.
class SoundPlayer : public Shared {
public:
    void Play(SoundRequest request, const SoundGroup& soundGroup);
    void Pause();
    void UnPause();
    void Stop();

    // Between silence and the group's volume, over real seconds. The task ends up to 100 ms after the fade.
    Task<> FadeIn(float time);
    Task<> FadeOut(float time, bool stop);

    const Voice& AudioSource() const { return audioSource_; }
    const QStringList& AudioNames() const { return request_.audioNames; }
    int Index() const { return index_; }
    bool IsPlaying() const { return audioSource_.IsPlaying(); }
    bool IsPaused() const { return isPaused_; }

    // Subscriptions last for one request.
    Event<Ref<SoundPlayer>> OnSoundPlayerStop;

private:
    Routine PlayingCoroutine();
    Task<> Fade(float from, float to, float time, bool stop);
    Routine FadeCoroutine(float from, float to, float time, bool stop);
    float GroupVolume() const;

    Voice audioSource_;
    SoundRequest request_;
    // Null while the player is idle.
    const SoundGroup* soundGroup_ = nullptr;
    int index_ = 0;
    bool isPaused_ = false;
    RoutineGroup playing_;
    RoutineGroup fading_;
};

// A fixed number of players, handed out longest idle first.
class SoundPlayerPool {
public:
    explicit SoundPlayerPool(int poolSize = 0);

    // Null, and an error in the log, when all are busy.
    Ref<SoundPlayer> GetPlayerSoundFromPool();
    void AddSoundPlayerToPool(Ref<SoundPlayer> soundPlayer) { soundPlayersPool_.push_back(std::move(soundPlayer)); }

private:
    std::deque<Ref<SoundPlayer>> soundPlayersPool_;
};

}  // namespace vellmoor
