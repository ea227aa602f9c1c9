/*
 * Finds the sequence for a key through the library asset, loads it from the bundle the library
 * names, and hands out its pages by index.
 */
#include "quests/tutorial/tutorial_sequence.h"

#include "content/archives/bundle_resources.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

Ref<TutorialPage> TutorialSequence::GetAt(int index) const {
    // An empty sequence has length 0, so it refuses index 0 as well.
    if (index >= 0 && index < Length()) return sequence[index];
    LogError(LoggerTags::Tutorial, "Index out of range");
    return nullptr;
}

Task<Ref<TutorialSequenceLibrary>> TutorialSequenceLibrary::LoadAsset() {
    return BundleResources::LoadAssetAsync<TutorialSequenceLibrary>("tutorial-config/sequence-library",
                                                                    "TutorialSequenceLibrary");
}

Task<Ref<TutorialSequence>> TutorialSequenceLibrary::GetTutorial(TutorialKey key) const {
    // If a key is listed twice, the first entry wins.
    const auto entry = std::ranges::find(entries, key, &Entry::Key);
    if (entry != entries.end()) {
        return BundleResources::LoadAssetAsync<TutorialSequence>(tutorialSequenceBundle, entry->SequenceName);
    }
    // Only an info message, since HasTutorialPopup also comes here to ask about keys that may have
    // no sequence.
    LogInfo(LoggerTags::Tutorial, "Sequence not found for key " + EnumName(key));
    return {};
}

REGISTER_ASSETS(TutorialPage, TutorialSequence, TutorialSequenceLibrary);

}  // namespace vellmoor
