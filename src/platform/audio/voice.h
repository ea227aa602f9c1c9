#pragma once

#include "platform/async/lifetime.h"

namespace vellmoor {

struct AudioClip;
class MixerGroup;

// Plays one clip at a time. Its position follows real time and never the device, so a sound starts and ends in the
// same frame with or without one. Changes to the four fields are heard by the end of the frame.
class Voice {
public:
    Voice();
    ~Voice();

    void Play(Ref<const AudioClip> clip, double position = 0);
    void Stop();
    void SetPaused(bool paused);

    // False while it is paused.
    bool IsPlaying() const { return clip_ && !isPaused_; }
    // Seconds into the clip.
    double Position() const { return position_; }

    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    Ref<const MixerGroup> Output;

private:
    class Stream;

    void Advance();
    void FeedDevice();

    Ref<const AudioClip> clip_;
    double position_ = 0;
    double advancedAt_ = 0;
    bool isPaused_ = false;
    std::unique_ptr<Stream> stream_;
    // Lasts for one clip.
    std::optional<Lifetime> playing_;
};

}  // namespace vellmoor
