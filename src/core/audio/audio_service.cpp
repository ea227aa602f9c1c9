/*
 * Builds the sound groups from the sound library and their saved rows, then plays, fades and stops
 * sounds in them. A play request loads its clips through the persistence manager, takes a player
 * from the pool that the groups share and hands both to the group, whose stop event later drops
 * the clips from the cache. Changes to a group come back through its event, which saves them and
 * passes them on. Setup must have ended before anything is played, since it makes the groups, the
 * pool and the mixer. Mixer snapshots are kept apart from this, in a short history of names.
 */
#include "core/audio/audio_service.h"

#include "core/logging/i_logger.h"
#include "platform/audio/audio_device.h"
#include "storage/i_database_provider.h"

namespace vellmoor {
namespace {

// The player that a request which must not overlap itself gets in place of a new one.
Ref<SoundPlayer> FindIdenticalPlayer(const SoundGroup& group, const SoundRequest& request) {
    // One clip that is not additive is enough to keep the whole request from overlapping itself.
    if (std::ranges::all_of(request.properties, &SoundPlayerProperties::Additively)) return nullptr;
    const auto players = group.PlayingSounds();
    // The whole list of names has to match, in order: a request for A does not find a player that
    // was given A and B.
    const auto identical = std::ranges::find(players, request.audioNames, &SoundPlayer::AudioNames);
    return identical == players.end() ? nullptr : *identical;
}

}  // namespace

Task<Ref<AudioService>> AudioService::Create(Ref<IDatabaseProvider> databaseProvider) {
    const auto service = std::make_shared<AudioService>();
    co_await service->Setup(databaseProvider, co_await SoundLibrary::Load());
    co_return service;
}

Task<> AudioService::Setup(Ref<IDatabaseProvider> databaseProvider, Ref<SoundLibrary> soundLibrary,
                           AudioServiceOptions options) {
    AudioDevice::Open();
    // The store and the mixer have to be there before the loop below, because AddGroup uses both.
    persistenceManager_ =
        std::make_shared<AudioServicePersistenceManager>(databaseProvider->GetDatabase(), soundLibrary);
    soundPlayerPool_ = SoundPlayerPool(options.poolSize);
    audioMixer_ = AudioMixer(soundLibrary->AudioMixer);
    snapshotHistorySize_ = options.snapshotHistorySize;
    if (!options.startSnapshotName.isEmpty()) snapshotHistory_ << options.startSnapshotName;

    for (const SoundGroupInfo& info : soundLibrary->SoundGroupInfos) co_await AddGroup(info);
    // Children are linked in a second pass, as a group may be listed before its child. A child id
    // that no group has makes Setup fail.
    for (const SoundGroupInfo& info : soundLibrary->SoundGroupInfos) {
        for (const QString& child : info.ChildGroupIds) Group(info.SoundGroupID).AddChildren(Group(child));
    }
}

Task<> AudioService::AddGroup(SoundGroupInfo info) {
    const std::optional<AudioDAO> stored = co_await persistenceManager_->GetAudioDAO(info.SoundGroupID);
    // A saved row wins over the library's defaults. The volume limits and the mixer group are not
    // in the row, so they come from the library each time.
    const AudioDAO row =
        stored.value_or(AudioDAO{info.SoundGroupID, info.Enabled, info.DefaultVolume, info.DefaultVolume});
    const SoundGroupProperties properties{row.Id,         info.VolumeKey, row.IsEnabled, row.Volume, row.PreviousVolume,
                                          info.MinVolume, info.MaxVolume};
    // On the first run the defaults are written, so that the next start finds a row.
    if (!stored) persistenceManager_->SaveSoundGroupProperties(properties);

    const auto group = std::make_shared<SoundGroup>(properties, audioMixer_.Group(info.MixerGroup));
    // The group's constructor has already raised this event once, before there was a handler, so
    // loading a group does not write its row again.
    group->OnSoundGroupPropertyChange.Subscribe(this, [this](const SoundGroupProperties& changed) {
        persistenceManager_->SaveSoundGroupProperties(changed);
        OnSoundGroupPropertyChange(changed);
    });
    soundGroups_[info.SoundGroupID] = group;
}

// Throws for an unknown id, and so do the methods that go through here without checking first.
SoundGroup& AudioService::Group(const QString& id) const {
    const auto group = soundGroups_.find(id);
    if (group == soundGroups_.end()) throw Error("There is no sound group \"" + id + "\"");
    return *group->second;
}

Task<Ref<SoundPlayer>> AudioService::PlayAudio(QString audioName, SoundPlayerProperties properties, QString id) {
    return PlayAudio(QStringList{audioName}, std::vector{properties}, id);
}

Task<Ref<SoundPlayer>> AudioService::PlayAudio(QStringList audioNames, std::vector<SoundPlayerProperties> properties,
                                               QString id) {
    // Spare properties are let through; too few are not, nor is an empty list of names.
    if (audioNames.isEmpty() || std::ssize(properties) < audioNames.size())
        throw Error("Each sound needs its properties");
    SoundRequest request{audioNames, {}, properties};
    // Only a sound that is not additive looks for its group before its clips: to find itself playing there.
    if (!std::ranges::all_of(properties, &SoundPlayerProperties::Additively)) {
        // Found here, the player is returned without loading a clip.
        if (auto identical = FindIdenticalPlayer(Group(id), request)) co_return identical;
    }
    for (const QString& name : audioNames)
        request.audioClips.push_back(co_await persistenceManager_->GetAudioClip(name));
    // Looked up only now for an additive sound, so an unknown group fails after the clips have
    // been loaded.
    SoundGroup& group = Group(id);
    // The same request may have been made twice while its clips were loading.
    if (auto identical = FindIdenticalPlayer(group, request)) co_return identical;

    // The request is moved away here, which is why the handler below captures `audioNames` and not
    // the request.
    const Ref<SoundPlayer> player = group.PlaySound(std::move(request), soundPlayerPool_);
    if (!player) co_return nullptr;
    // When the player stops, its names leave the clip cache, and the next request for one of them
    // loads it from the library again.
    player->OnSoundPlayerStop.Subscribe(this, [this, audioNames] {
        for (const QString& name : audioNames) RemoveSoundFromPersistence(name);
    });
    co_return player;
}

Task<Ref<SoundPlayer>> AudioService::AudioFadeIn(QString audioName, SoundPlayerProperties properties, QString id,
                                                 float time) {
    const auto player = co_await PlayAudio(audioName, properties, id);
    // A request that is not additive may have been given a player that was already sounding; the
    // fade then acts on that one.
    if (player) co_await player->FadeIn(time);
    co_return player;
}

Task<Ref<SoundPlayer>> AudioService::AudioFadeOut(QString audioName, SoundPlayerProperties properties, QString id,
                                                  float time, bool stopFadingOutSound) {
    const auto player = co_await PlayAudio(audioName, properties, id);
    if (player) co_await player->FadeOut(time, stopFadingOutSound);
    co_return player;
}

// Starts the new sounds, fades out the oldest other player that is not paused and stops the rest.
// With `crossFade` the two fades overlap, otherwise the second starts when the first has ended:
// two fades of 0.45 seconds take 0.45 or 0.9 seconds.
Task<Ref<SoundPlayer>> AudioService::AudioTransition(QString id, QStringList audioNames,
                                                     std::vector<SoundPlayerProperties> properties, float fadeOutTime,
                                                     float fadeInTime, bool crossFade, bool stopFadingOutSound) {
    // Tested before loading, so a group that is off costs nothing.
    if (!Group(id).Properties().Enabled) co_return nullptr;
    const auto incoming = co_await PlayAudio(audioNames, properties, id);

    Ref<SoundPlayer> outgoing;
    for (const auto& player : Group(id).PlayingSounds()) {
        // `incoming` is already in the list, or was there before if the request found itself
        // playing. Paused players are left as they are.
        if (player == incoming || player->IsPaused()) continue;
        if (outgoing) {
            player->Stop();
        } else {
            outgoing = player;
        }
    }

    // An empty task stands for a fade that is not needed. With no idle player `incoming` is null,
    // and the old sound still fades out.
    const Task<> fadeOut = outgoing ? outgoing->FadeOut(fadeOutTime, stopFadingOutSound) : Task<>();
    if (!crossFade) co_await fadeOut;
    const Task<> fadeIn = incoming ? incoming->FadeIn(fadeInTime) : Task<>();
    if (crossFade) {
        // Waits for the longer of the two fades, by the clock and not by their tasks.
        co_await RealSeconds(std::max(fadeOutTime, fadeInTime));
    } else {
        co_await fadeIn;
    }
    co_return incoming;
}

void AudioService::MuteGroup(const QString& id, bool state) {
    if (!soundGroups_.contains(id)) throw Error("[AudioService] Trying to mute a group that doesn't exist");
    // Muting moves the volume to PreviousVolume, and unmuting brings it back: from 0.8, muting
    // gives 0 with 0.8 as the previous volume. Muting again changes nothing, as the volume is
    // already 0.
    UpdateSoundGroupVolume(id, state ? 0 : GetSoundGroupProperties(id).PreviousVolume);
}

void AudioService::StopAllSounds(const QString& id) {
    Group(id).StopAllSounds();
    // This empties the cache for all groups, not only this one. Names still in use elsewhere are
    // loaded again when next requested.
    persistenceManager_->RemoveAllSoundsFromSoundDict();
}

void AudioService::StopSound(const QString& id, const QString& soundName) {
    // An unknown group is ignored here, where StopAllSounds throws.
    if (soundGroups_.contains(id)) Group(id).StopSound(soundName);
}

void AudioService::RemoveSoundFromPersistence(const QString& sndName) {
    persistenceManager_->RemoveSoundFromSoundDict(sndName);
}

void AudioService::TransitionAudioSnapshot(const QString& snapShotName, float transitionTime) {
    audioMixer_.TransitionTo(snapShotName, transitionTime);
    snapshotHistory_ << snapShotName;
    // One name was added, so removing one is enough to keep to the limit.
    if (snapshotHistory_.size() > snapshotHistorySize_) snapshotHistory_.removeFirst();
}

void AudioService::TransitionBackSnapshot(float transitionTime) {
    if (snapshotHistory_.size() < 2) return LogWarning("[AudioService] There is no shapshot in snapshotHistory");
    // The last name is the current snapshot, so the one before it is wanted. It is added as the
    // newest in turn: A, B becomes A, B, A, and going back once more leads to B.
    TransitionAudioSnapshot(snapshotHistory_.value(snapshotHistory_.size() - 2), transitionTime);
}

}  // namespace vellmoor
