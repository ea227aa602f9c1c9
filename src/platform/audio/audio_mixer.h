#pragma once

#include <map>

#include "platform/async/lifetime.h"
#include "platform/records/record.h"

namespace vellmoor {

// What voices play into. Its loudness is the sum of its own volume and the current snapshot's, in decibels.
class MixerGroup {
public:
    // At this and below there is silence.
    static constexpr float kSilence = -80;

    float Volume = 0;

    float Decibels() const { return Volume + SnapshotDecibels(); }
    float Gain() const;

private:
    friend class AudioMixer;
    float SnapshotDecibels() const;

    float blendFrom_ = 0;
    float blendTo_ = 0;
    double blendStart_ = 0;
    double blendSeconds_ = 0;
};

struct AudioMixerConfig {
    // Snapshot name to group name to decibels; a group that is left out has 0.
    std::map<QString, std::map<QString, float>> Snapshots;
    RECORD(AudioMixerConfig, Snapshots)
};

class AudioMixer {
public:
    explicit AudioMixer(AudioMixerConfig config = {}) : config_(std::move(config)) {}

    // A group exists from when it is first asked for.
    Ref<MixerGroup> Group(const QString& name);
    // Blends over real seconds from wherever the groups stand. An unknown snapshot is an Error.
    void TransitionTo(const QString& snapshot, double seconds);

private:
    AudioMixerConfig config_;
    std::map<QString, Ref<MixerGroup>> groups_;
};

}  // namespace vellmoor
