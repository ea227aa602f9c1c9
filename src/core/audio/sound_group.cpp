/*
 * Keeps the players that are sounding in a group, along with its switch and volume. A player is
 * listed when it starts, and its stop event takes it off the list and returns it to the pool.
 * Changes of switch or volume are announced through the group's event.
 */
#include "core/audio/sound_group.h"

#include "platform/audio/audio_mixer.h"

namespace vellmoor {

SoundGroup::SoundGroup(SoundGroupProperties properties, Ref<MixerGroup> mixerGroup)
    : properties_(std::move(properties)), mixerGroup_(std::move(mixerGroup)) {
    ApplyVolume();
}

Ref<SoundPlayer> SoundGroup::PlaySound(SoundRequest request, SoundPlayerPool& pool) {
    const Ref<SoundPlayer> player = properties_.Enabled ? pool.GetPlayerSoundFromPool() : nullptr;
    if (!player) return nullptr;
    // Subscribed and listed before Play, so that a stop at any point after it starts finds both in
    // place.
    player->OnSoundPlayerStop.Subscribe(this, [this, &pool](const Ref<SoundPlayer>& stopped) {
        std::erase(playingSounds_, stopped);
        pool.AddSoundPlayerToPool(stopped);
    });
    playingSounds_.push_back(player);
    player->Play(std::move(request), *this);
    return player;
}

void SoundGroup::StopAllSounds() {
    for (const auto& player : PlayingSounds()) player->Stop();
}

void SoundGroup::StopSound(const QString& soundName) {
    for (const auto& player : PlayingSounds()) {
        if (player->AudioNames().contains(soundName)) player->Stop();
    }
}

void SoundGroup::PauseAllSounds() {
    for (const auto& player : playingSounds_) player->Pause();
}

void SoundGroup::UnPauseAllSounds() {
    for (const auto& player : playingSounds_) player->UnPause();
}

void SoundGroup::UpdateSoundGroupVolume(float volume) {
    if (std::abs(volume - properties_.Volume) < 0.01f) return;
    // The old volume is kept as the previous one, which unmuting relies on.
    properties_.PreviousVolume = std::exchange(properties_.Volume, volume);
    ApplyVolume();
}

void SoundGroup::ApplyVolume() {
    // The mixer takes decibels: with limits of -80 and 20, a volume of 0.8 gives 0.8 * 100 - 80 =
    // 0.
    mixerGroup_->Volume = properties_.ScaleVolume(properties_.Volume);
    OnSoundGroupPropertyChange(properties_);
}

void SoundGroup::EnableSoundGroup(bool status) {
    // Without a change nothing is raised and the children are not visited, which also ends the
    // recursion if groups are linked in a circle.
    if (std::exchange(properties_.Enabled, status) == status) return;
    if (!status) StopAllSounds();
    OnSoundGroupPropertyChange(properties_);
    for (SoundGroup* child : childGroups_) child->EnableSoundGroup(status);
}

}  // namespace vellmoor
