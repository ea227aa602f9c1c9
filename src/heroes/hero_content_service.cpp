/*
 * Loads the content of the roster's heroes once, at creation, and serves it from memory
 * afterwards. Create takes the playable heroes and then the others, awaiting one load before it
 * begins the next. Add notes each hero's place and content, and the getters read nothing but what
 * it has gathered.
 */
#include "heroes/hero_content_service.h"

#include "content/archives/required_asset.h"
#include "content/localization/i_localization.h"
#include "heroes/characters_config.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(HeroContent);

QString HeroContent::HeroTitleLocalized() const {
    return Localize(HeroTitle);
}

Task<Ref<HeroContentService>> HeroContentService::Create() {
    const auto service = std::make_shared<HeroContentService>();
    const Ref<CharactersConfig> roster = co_await CharactersConfig::GetConfig();
    for (const PlayableCharacter& hero : roster->Characters) {
        // Only this loop fills the playable list, which is all that IsPlayableCharacter goes by.
        service->playableCharacters_.push_back(hero.Class);
        co_await service->Add(hero.Class, hero.ContentBundleName, hero.ContentFileName);
    }
    for (const NonPlayableCharacter& hero : roster->NPCharacters) {
        co_await service->Add(hero.Class, hero.ContentBundleName, hero.ContentFileName);
    }
    co_return service;
}

Task<> HeroContentService::Add(Character character, QString bundleName, QString fileName) {
    // A hero listed twice would stand twice in this list, while the map keeps only the content
    // loaded last.
    allCharacters_.push_back(character);
    contents_[character] = co_await LoadRequiredAsset<HeroContent>(bundleName, fileName);
}

Ref<HeroContent> HeroContentService::GetCharacterContent(Character character) const {
    if (!contents_.contains(character)) throw Error(EnumName(character) + " is not in the roster");
    return contents_.at(character);
}

Task<std::vector<Ref<HeroContent>>> HeroContentService::GetAllHeroContents() {
    std::vector<Ref<HeroContent>> contents;
    for (const Character character : allCharacters_) contents.push_back(GetCharacterContent(character));
    co_return contents;
}

bool HeroContentService::IsPlayableCharacter(Character character) const {
    return std::ranges::count(playableCharacters_, character) > 0;
}

}  // namespace vellmoor
