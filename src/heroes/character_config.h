#pragma once

#include "cards/card_config.h"
#include "core/constants/character.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

class ICharacterExclusiveResource;
class IComboManager;
enum class AttributeType : int;

// How a hero fights (docs/content/heroes.md).
struct CharacterConfig : Asset {
    Character CharacterClass = Character::None;
    int BaseHP = 1;
    int BaseAttack = 1;
    int BaseDefense = 1;
    // Action points per turn.
    int InitialAP = 3;
    // Figures in the hero's animator archive; IPlayerInfoService gives their addresses.
    QString AnimatedAvatarFile;
    bool HasTransformation = false;
    QString TransformedAnimatedAvatarFile;
    CardConfigs startingDeck;
    PictureRef SingleTargetImpact;
    PictureRef AreaTargetImpact;
    PictureRef VictoriousFace;
    PictureRef DefeatedFace;
    PictureRef EndGameFinalPose;
    PictureRef heroLookingToBossImage;
    // The QML type of the hero's combo widget, for Instantiate.
    QString comboInterfaceGraphicsReference;
    RECORD(CharacterConfig, CharacterClass, BaseHP, BaseAttack, BaseDefense, InitialAP, AnimatedAvatarFile,
           HasTransformation, TransformedAnimatedAvatarFile, startingDeck, SingleTargetImpact, AreaTargetImpact,
           VictoriousFace, DefeatedFace, EndGameFinalPose, heroLookingToBossImage, comboInterfaceGraphicsReference)

    int GetBaseStat(AttributeType attribute) const;
    // Also writes the deck to the log.
    const CardConfigs& GetStartingDeck() const;

    // Each call makes a new one, as the kind of hero asks: the witch's mana, and her combo or the swordsman's. A
    // hero may have no resource. The battle makes them.
    Ref<ICharacterExclusiveResource> GetCharacterExclusiveResource() const;
    Ref<IComboManager> GetCharacterCombo() const;
};

// The swordsman.
struct BasicCharacterConfig : CharacterConfig {};

// The witch.
struct ManaBasedCharacterConfig : CharacterConfig {
    int InitialMana = 0;
    int InitialMaxMana = 0;
    DERIVED_RECORD(ManaBasedCharacterConfig, CharacterConfig, InitialMana, InitialMaxMana)
};

}  // namespace vellmoor
