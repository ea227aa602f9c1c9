/*
 * Turns group properties into database rows and back, and gives out clips by sound name. A name's
 * clips are loaded from the library once and then served from the cache until the service removes
 * them.
 */
#include "core/audio/audio_service_persistence_manager.h"

#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "storage/i_database.h"

namespace vellmoor {

void AudioServicePersistenceManager::SaveSoundGroupProperties(const SoundGroupProperties& properties) {
    database_->InsertData(AudioDAO{properties.Id, properties.Enabled, properties.Volume, properties.PreviousVolume});
}

Task<std::optional<AudioDAO>> AudioServicePersistenceManager::GetAudioDAO(const QString& id) {
    return database_->GetObjectOrDefault<AudioDAO>("Id", id);
}

Task<Ref<const AudioClip>> AudioServicePersistenceManager::GetAudioClip(QString sndName) {
    try {
        // Picked from the loaded list itself, as a player that stops may drop the name from the cache at any time.
        const AudioClips clips = co_await LoadAudioClip(sndName);
        // An empty list has to be refused before the draw, which would have no clip to pick.
        if (clips.empty()) throw Error("The sound \"" + sndName + "\" has no clips");
        co_return clips[Rng::Independent().Range(0, static_cast<int>(clips.size()))];
    } catch (...) {
        LogException(kAudioServiceTag);
        throw;
    }
}

Task<AudioClips> AudioServicePersistenceManager::LoadAudioClip(QString sndName) {
    // All the variants are cached, not the one picked, so a repeated sound can still vary.
    if (const auto cached = soundClipsDict_.find(sndName); cached != soundClipsDict_.end()) co_return cached->second;
    const AudioClips clips = co_await mySoundLibrary_->GetAudioClipsOfAName(sndName);
    // If two loads of the same name overlap, the second to end leaves the first one's entry in
    // place.
    soundClipsDict_.emplace(sndName, clips);
    co_return clips;
}

}  // namespace vellmoor
