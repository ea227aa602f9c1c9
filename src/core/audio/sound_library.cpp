/*
 * Loads the catalog of sounds from its archive, then turns a sound's name into its clips or into
 * the name of the archive that holds them. Both lookups go through EntryOf, so an unknown name
 * becomes an Error before a clip is asked for. No clips are kept here: each request asks
 * BundleResources again.
 */
#include "core/audio/sound_library.h"

#include "content/archives/bundle_resources.h"
#include "platform/assets/asset_types.h"
#include "platform/audio/audio_clip.h"

namespace vellmoor {

REGISTER_ASSETS(SoundLibrary);

Task<Ref<SoundLibrary>> SoundLibrary::Load() {
    const auto library =
        co_await BundleResources::LoadAssetAsync<SoundLibrary>(SoundLibraryBundleName, SoundLibraryFileName);
    if (!library) throw Error("The sound library cannot be loaded");
    co_return library;
}

const SoundEntry& SoundLibrary::EntryOf(const QString& desiredSound) const {
    // The match is exact and case-sensitive, and of two entries with one name the first is found.
    const auto entry = std::ranges::find(SoundCatalog, desiredSound, &SoundEntry::Name);
    if (entry == SoundCatalog.end()) throw Error("The sound library has no sound \"" + desiredSound + "\"");
    return *entry;
}

Task<AudioClips> SoundLibrary::GetAudioClipsOfAName(QString desiredSound) const {
    // The reference points into SoundCatalog, so the library must live and its catalog stay
    // unchanged across the awaits below.
    const SoundEntry& entry = EntryOf(desiredSound);
    AudioClips clips;
    for (const QString& clipName : entry.SoundClipsNames) {
        const auto file = co_await BundleResources::LoadAssetAsync<FileAsset>(entry.BundleName, clipName);
        if (!file) throw Error("The clip " + entry.BundleName + "/" + clipName + " cannot be loaded");
        clips.push_back(AudioClip::Of(file));
    }
    co_return clips;
}

Task<QString> SoundLibrary::GetBundleName(QString desiredSound) const {
    co_return EntryOf(desiredSound).BundleName;
}

}  // namespace vellmoor
