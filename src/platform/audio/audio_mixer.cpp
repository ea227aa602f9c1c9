/*
 * Turns decibels into the gain that voices multiply by, and blends the groups between snapshots by
 * computing each level from the clock when it is read.
 */
#include "platform/audio/audio_mixer.h"

#include "platform/async/time.h"
#include "platform/system/error.h"

namespace vellmoor {

float MixerGroup::Gain() const {
    return Decibels() <= kSilence ? 0 : std::pow(10.0f, Decibels() / 20);
}

float MixerGroup::SnapshotDecibels() const {
    const double elapsed = Time::RealNow() - blendStart_;
    // A blend of zero seconds takes the first branch, so nothing is divided by zero. From 0 to -20
    // over 2 seconds, 0.5 seconds in gives -5.
    return elapsed >= blendSeconds_ ? blendTo_
                                    : std::lerp(blendFrom_, blendTo_, static_cast<float>(elapsed / blendSeconds_));
}

Ref<MixerGroup> AudioMixer::Group(const QString& name) {
    Ref<MixerGroup>& group = groups_[name];
    if (!group) group = std::make_shared<MixerGroup>();
    return group;
}

void AudioMixer::TransitionTo(const QString& snapshot, double seconds) {
    const auto levels = config_.Snapshots.find(snapshot);
    if (levels == config_.Snapshots.end()) throw Error("The mixer has no snapshot " + snapshot);
    for (const auto& [name, group] : groups_) {
        // Read before the fields below change, so that a transition interrupting another starts
        // from the level reached.
        group->blendFrom_ = group->SnapshotDecibels();
        group->blendTo_ = levels->second[name];
        group->blendStart_ = Time::RealNow();
        group->blendSeconds_ = seconds;
    }
}

}  // namespace vellmoor
