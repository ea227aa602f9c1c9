#pragma once

#include "core/constants/character.h"
#include "platform/assets/asset.h"
#include "platform/async/task.h"

namespace vellmoor {

// Where a playable hero's content lies. It goes by name, since some of it has to be downloaded first.
struct PlayableCharacter {
    Character Class = Character::None;
    QString ConfigBundleName;
    QString ContentBundleName;
    QString CardBundleName;
    QString AnimatorBundleName;
    QString CharacterEventCureBundleName;
    QString CharacterEventCureFileName;
    QString ConfigFileName;
    QString ContentFileName;
    RECORD(PlayableCharacter, Class, ConfigBundleName, ContentBundleName, CardBundleName, AnimatorBundleName,
           CharacterEventCureBundleName, CharacterEventCureFileName, ConfigFileName, ContentFileName)
};

struct NonPlayableCharacter {
    Character Class = Character::None;
    QString ContentBundleName;
    QString ContentFileName;
    RECORD(NonPlayableCharacter, Class, ContentBundleName, ContentFileName)
};

struct PlayableCharacterUnlockStrategy : Asset {
    Character Class = Character::None;
    RECORD(PlayableCharacterUnlockStrategy, Class)

    // Whether the hero has been earned but is still locked.
    virtual Task<bool> HasPendingUnlock() const = 0;
};

// The roster of heroes.
struct CharactersConfig : Asset {
    std::vector<PlayableCharacter> Characters;
    std::vector<NonPlayableCharacter> NPCharacters;
    std::vector<Ref<PlayableCharacterUnlockStrategy>> CharactersUnlockStrategies;
    RECORD(CharactersConfig, Characters, NPCharacters, CharactersUnlockStrategies)

    static Task<Ref<CharactersConfig>> GetConfig();

    // Both fail for a hero who is not listed.
    const PlayableCharacter& GetPlayableCharacter(Character character) const;
    const NonPlayableCharacter& GetNonPlayableCharacter(Character character) const;
    // Null for a hero without a rule.
    Ref<PlayableCharacterUnlockStrategy> GetPlayableCharacterUnlocker(Character character) const;
};

}  // namespace vellmoor
