/*
 * Supplies the heroes' configurations, stats and figure addresses. Most answers start from
 * DownloadedGetCharacterConfig, which chooses between the configuration loaded at creation and the
 * witch's own. Create has to finish first, because the other methods rely on the roster and the
 * fallback configuration it loads. Stats are worked out anew at each call, while configurations
 * are kept.
 */
#include "heroes/player_info_service.h"

#include "content/archives/required_asset.h"
#include "content/dlc/i_dlc_service.h"
#include "core/game_services.h"
#include "core/i_stats_calculator_service.h"
#include "heroes/character_config.h"
#include "heroes/characters_config.h"
#include "modes/i_progression_track_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

namespace {

Task<Ref<CharacterConfig>> LoadCharacterConfig(const PlayableCharacter& hero) {
    return LoadRequiredAsset<CharacterConfig>(hero.ConfigBundleName, hero.ConfigFileName);
}

Character SelectedCharacter() {
    return Get<IProgressionManager>()->GetSelectedCharacter();
}

}  // namespace

Task<Ref<PlayerInfoService>> PlayerInfoService::Create() {
    const auto service = std::make_shared<PlayerInfoService>();
    const auto roster = service->charPoolConfig_ = co_await CharactersConfig::GetConfig();
    if (roster->Characters.empty()) throw Error("The roster has no playable hero");
    service->swordsmanConfig_ = co_await LoadCharacterConfig(roster->Characters.front());
    co_return service;
}

Task<Ref<CharacterConfig>> PlayerInfoService::DownloadedGetCharacterConfig(Character character) {
    // The download is checked at each call, so the first call after it has finished already moves
    // on to the witch's own configuration.
    if (character != Character::Witch || !Get<IDLCService>()->IsBundleDownloaded(character)) co_return swordsmanConfig_;
    if (!witchConfig_) witchConfig_ = co_await LoadCharacterConfig(charPoolConfig_->GetPlayableCharacter(character));
    co_return witchConfig_;
}

Task<Ref<CharacterConfig>> PlayerInfoService::GetSelectedCharacterConfig() {
    return DownloadedGetCharacterConfig(SelectedCharacter());
}

Task<int> PlayerInfoService::GetPlayerStat(AttributeType attribute, std::optional<Character> character) {
    const Character hero = character.value_or(SelectedCharacter());
    const int base = (co_await DownloadedGetCharacterConfig(hero))->GetBaseStat(attribute);
    const int balanced = Get<IStatsCalculatorService>()->GetPlayerStat(attribute, base);
    // The increment is added after balancing and so is not balanced itself: a balanced 120 with an
    // increment of 15 gives 135.
    co_return balanced + (co_await Get<IProgressionTrackService>()->GetStatsIncrement(hero)).GetStatValue(attribute);
}

Task<int> PlayerInfoService::GetInitialAP() {
    co_return (co_await GetSelectedCharacterConfig())->InitialAP;
}

Task<bool> PlayerInfoService::CheckIfHasCharacterToUnlock(Character character) {
    const auto rule = charPoolConfig_->GetPlayableCharacterUnlocker(character);
    // A hero without a rule is an error here, not a no. One who is there from the start needs a
    // rule too, such as the one that answers false.
    if (!rule) throw Error(EnumName(character) + " has no unlock rule");
    co_return co_await rule->HasPendingUnlock();
}

// The archive is that of the configuration's own hero, who may be standing in for another.
QString PlayerInfoService::AvatarAddress(const CharacterConfig& config, const QString& file) const {
    // A bundle "a" and a file "b" give "a/b".
    return charPoolConfig_->GetPlayableCharacter(config.CharacterClass).AnimatorBundleName + '/' + file;
}

Task<QString> PlayerInfoService::GetAnimatedAvatar(Character character) {
    const auto config = co_await DownloadedGetCharacterConfig(character);
    co_return AvatarAddress(*config, config->AnimatedAvatarFile);
}

Task<QString> PlayerInfoService::GetTransformedAnimatedAvatar(Character character) {
    const auto config = co_await DownloadedGetCharacterConfig(character);
    co_return config->HasTransformation ? AvatarAddress(*config, config->TransformedAnimatedAvatarFile) : QString();
}

Task<QString> PlayerInfoService::GetCureEventHeroIdle(Character character) {
    const PlayableCharacter& hero = charPoolConfig_->GetPlayableCharacter(character);
    co_return hero.CharacterEventCureBundleName + '/' + hero.CharacterEventCureFileName;
}

Task<Ref<ICharacterExclusiveResource>> PlayerInfoService::GetPlayerExclusiveResource() {
    co_return (co_await GetSelectedCharacterConfig())->GetCharacterExclusiveResource();
}

}  // namespace vellmoor
