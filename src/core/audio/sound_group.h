#pragma once

#include "core/audio/sound_player.h"

namespace vellmoor {

// Sounds that share a switch and a volume.
class SoundGroup : public Shared {
public:
    SoundGroup(SoundGroupProperties properties, Ref<MixerGroup> mixerGroup);

    const SoundGroupProperties& Properties() const { return properties_; }
    const Ref<MixerGroup>& Output() const { return mixerGroup_; }
    // A copy, oldest first, so that players may be stopped while it is walked.
    std::vector<Ref<SoundPlayer>> PlayingSounds() const { return playingSounds_; }

    void AddChildren(SoundGroup& childGroup) { childGroups_.push_back(&childGroup); }

    // Null when the group is off or the pool is empty.
    Ref<SoundPlayer> PlaySound(SoundRequest request, SoundPlayerPool& pool);
    void StopAllSounds();
    void StopSound(const QString& soundName);
    void PauseAllSounds();
    void UnPauseAllSounds();

    // A change of less than 0.01 is ignored.
    void UpdateSoundGroupVolume(float volume);
    // The children follow.
    void EnableSoundGroup(bool status);

    Event<const SoundGroupProperties&> OnSoundGroupPropertyChange;

private:
    void ApplyVolume();

    SoundGroupProperties properties_;
    Ref<MixerGroup> mixerGroup_;
    std::vector<Ref<SoundPlayer>> playingSounds_;
    std::vector<SoundGroup*> childGroups_;
};

}  // namespace vellmoor
