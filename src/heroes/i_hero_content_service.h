#pragma once

#include "core/constants/character.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"

namespace vellmoor {

// How a hero is presented outside battle.
struct HeroContent : Asset {
    static constexpr int MaxDifficulty = 4;

    vellmoor::Character Character = vellmoor::Character::None;
    bool ComingSoon = false;
    PictureRef Portrait;
    PictureRef DefaultAvatar;
    PictureRef IconAvatar;
    // Shown as it stands; the other texts are localization keys.
    QString HeroName;
    QString HeroTitle;
    PictureRef SpecialWeaponIcon;
    QString SpecialName;
    QString SpecialDescription;
    int Difficulty = 1;
    // The body's figure.
    PictureRef BodyVisualTemplate;
    QString UnlockCondition;
    RECORD(HeroContent, Character, ComingSoon, Portrait, DefaultAvatar, IconAvatar, HeroName, HeroTitle,
           SpecialWeaponIcon, SpecialName, SpecialDescription, Difficulty, BodyVisualTemplate, UnlockCondition)

    QString HeroTitleLocalized() const;
};

class IHeroContentService : public Service {
public:
    // The playable heroes, in roster order.
    virtual const std::vector<Character>& GetAllValidCharacters() const = 0;
    // Fails for a hero who is not in the roster.
    virtual Ref<HeroContent> GetCharacterContent(Character character) const = 0;
    // The playable heroes first.
    virtual Task<std::vector<Ref<HeroContent>>> GetAllHeroContents() = 0;
    virtual bool IsPlayableCharacter(Character character) const = 0;
};

}  // namespace vellmoor
