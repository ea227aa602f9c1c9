/*
 * Declares the service that keeps hero contents in a map for lookup and in lists for order, none
 * of which change once Create has finished.
 */
#pragma once

#include <map>

#include "heroes/i_hero_content_service.h"

namespace vellmoor {

// Holds every roster hero's content from start-up on.
class HeroContentService : public IHeroContentService {
public:
    // A service constructed without this has empty lists, and GetCharacterContent throws for
    // whoever is asked for.
    static Task<Ref<HeroContentService>> Create();

    const std::vector<Character>& GetAllValidCharacters() const override { return playableCharacters_; }
    Ref<HeroContent> GetCharacterContent(Character character) const override;
    Task<std::vector<Ref<HeroContent>>> GetAllHeroContents() override;
    bool IsPlayableCharacter(Character character) const override;

private:
    Task<> Add(Character character, QString bundleName, QString fileName);

    std::map<Character, Ref<HeroContent>> contents_;
    std::vector<Character> playableCharacters_;
    std::vector<Character> allCharacters_;
};

}  // namespace vellmoor
