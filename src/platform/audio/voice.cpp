#include "platform/audio/voice.h"

#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_libraries.h"

namespace vellmoor {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestGain = 32;

// A chunk is about a tenth of a second. The queue is long enough to outlast a slow screen change, and is filled over
// several frames so that starting a sound costs little.
constexpr int kChunkFrames = 4096;
constexpr int kQueuedChunks = 20;
constexpr int kChunksPerFeed = 3;

}  // namespace

// A source on the device, fed with a clip as it is decoded.
class Voice::Stream {
public:
    Stream(const AudioClip& clip, double position) : decoder_(clip) {
        if (position > 0) decoder_.Seek(position);
        Sound().alGenSources(1, &source_);
        Sound().alSourcef(source_, AL_MAX_GAIN, kHighestGain);
        Sound().alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ~Stream() {
        Sound().alDeleteSources(1, &source_);
        for (const ALuint buffer : queue_) Sound().alDeleteBuffers(1, &buffer);
    }

    void Pause() { Sound().alSourcePause(source_); }

    // Also starts the source: at first, after a pause, and after it has run dry.
    void Feed(float gain, float pitch, bool loop) {
        Sound().alSourcef(source_, AL_GAIN, gain);
        Sound().alSourcef(source_, AL_PITCH, pitch);
        const bool wasPlaying = Read(AL_SOURCE_STATE) == AL_PLAYING;
        for (int played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
            Sound().alSourceUnqueueBuffers(source_, 1, &queue_.front());
            Sound().alDeleteBuffers(1, &queue_.front());
            queue_.pop_front();
        }
        for (int fed = 0; fed < kChunksPerFeed && queue_.size() < kQueuedChunks; ++fed) QueueChunk(loop);
        if (!wasPlaying && !queue_.empty()) Sound().alSourcePlay(source_);
    }

private:
    ALint Read(ALenum property) const {
        ALint value = 0;
        Sound().alGetSourcei(source_, property, &value);
        return value;
    }

    void QueueChunk(bool loop) {
        static std::array<float, 2 * kChunkFrames> scratch;
        const auto room = std::span(scratch).first(kChunkFrames * decoder_.Channels());
        std::span<float> samples = decoder_.Read(room);
        if (samples.empty() && loop) {
            decoder_.Seek(0);
            samples = decoder_.Read(room);
        }
        if (samples.empty()) return;

        ALuint& buffer = queue_.emplace_back();
        Sound().alGenBuffers(1, &buffer);
        Sound().alBufferData(buffer, decoder_.Channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                             samples.data(), static_cast<ALsizei>(samples.size_bytes()), decoder_.SampleRate());
        Sound().alSourceQueueBuffers(source_, 1, &buffer);
    }

    AudioDecoder decoder_;
    ALuint source_ = 0;
    std::deque<ALuint> queue_;
};

Voice::Voice() = default;
Voice::~Voice() = default;

void Voice::Play(Ref<const AudioClip> clip, double position) {
    Stop();
    clip_ = std::move(clip);
    position_ = position;
    advancedAt_ = Time::RealNow();
    FrameLoop::EveryFrame(Phase::Input, playing_.emplace(), [this] { Advance(); });
    if (!AudioDevice::IsOpen()) return;

    // The sound begins at the end of the frame, when a fade that starts with it has set the volume.
    stream_ = std::make_unique<Stream>(*clip_, position);
    FrameLoop::EveryFrame(Phase::Destruction, *playing_, [this] { FeedDevice(); });
    AudioDevice::OnClosing.Subscribe(*playing_, [this] { stream_.reset(); });
}

void Voice::Stop() {
    playing_.reset();
    stream_.reset();
    clip_.reset();
    position_ = 0;
    isPaused_ = false;
}

void Voice::SetPaused(bool paused) {
    isPaused_ = paused;
    if (stream_ && paused) stream_->Pause();
}

void Voice::Advance() {
    const double elapsed = Time::RealNow() - std::exchange(advancedAt_, Time::RealNow());
    if (isPaused_) return;
    position_ += elapsed * std::max(Pitch, kLowestPitch);
    if (position_ < clip_->length) return;
    if (!Loop) return Stop();
    position_ = std::fmod(position_, clip_->length);
}

void Voice::FeedDevice() {
    if (!stream_ || isPaused_) return;
    stream_->Feed(std::clamp(Volume, 0.0f, 1.0f) * (Output ? Output->Gain() : 1), std::max(Pitch, kLowestPitch), Loop);
}

}  // namespace vellmoor
