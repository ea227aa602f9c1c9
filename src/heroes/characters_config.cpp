/*
 * Loads the hero roster and answers lookups in it, along with the question whether a hero has been
 * earned but is still locked. GetConfig fetches the asset, and its three lists are then searched
 * from the front by each entry's Class. A missing entry is an error in the two content lists, but
 * a plain null among the unlock strategies.
 */
#include "heroes/characters_config.h"

#include "content/archives/required_asset.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

namespace {

// For a hero who is there from the start.
struct BasicCharacterUnlockStrategy : PlayableCharacterUnlockStrategy {
    Task<bool> HasPendingUnlock() const override { return Task<bool>::Completed(false); }
};

// The witch joins once any hero has reached the third world.
struct ManaBasedCharacterUnlockStrategy : PlayableCharacterUnlockStrategy {
    Task<bool> HasPendingUnlock() const override {
        const auto progression = Get<IProgressionManager>();
        const RunHighscore best = co_await progression->GetGlobalRunHighscore();
        const bool isUnlocked = co_await progression->IsCharacterUnlocked(Character::Witch);
        // A best run with ReachedWorld 3 and the witch still locked gives true; once she is
        // unlocked it gives false, however far the runs went.
        co_return !isUnlocked && best.ReachedWorld > 2;
    }
};

// The reference points into the given list, so it holds only while the config that owns the list
// lives and the list is unchanged.
template <class Entry>
const Entry& EntryOf(const std::vector<Entry>& entries, Character character, const char* listName) {
    const auto found = std::ranges::find(entries, character, &Entry::Class);
    if (found != entries.end()) return *found;
    const QString problem = QString("Character %1 not found in %2 characters").arg(EnumName(character), listName);
    LogError(LoggerTags::Initialization, problem);
    throw Error(problem);
}

}  // namespace

REGISTER_ASSETS(CharactersConfig, BasicCharacterUnlockStrategy, ManaBasedCharacterUnlockStrategy);

Task<Ref<CharactersConfig>> CharactersConfig::GetConfig() {
    return LoadRequiredAsset<CharactersConfig>("player-config", "PlayableCharactersPool");
}

const PlayableCharacter& CharactersConfig::GetPlayableCharacter(Character character) const {
    return EntryOf(Characters, character, "playable");
}

const NonPlayableCharacter& CharactersConfig::GetNonPlayableCharacter(Character character) const {
    return EntryOf(NPCharacters, character, "non playable");
}

Ref<PlayableCharacterUnlockStrategy> CharactersConfig::GetPlayableCharacterUnlocker(Character character) const {
    // Entries are reached through their Ref to read Class, so the list must hold no null.
    const auto found =
        std::ranges::find(CharactersUnlockStrategies, character, &PlayableCharacterUnlockStrategy::Class);
    return found == CharactersUnlockStrategies.end() ? nullptr : *found;
}

}  // namespace vellmoor
