/*
 * Declares the service that holds the roster and at most two configurations, the fallback and the
 * witch's, on which its methods draw.
 */
#pragma once

#include "heroes/i_player_info_service.h"

namespace vellmoor {

struct CharactersConfig;

class PlayerInfoService : public IPlayerInfoService {
public:
    static Task<Ref<PlayerInfoService>> Create();

    Task<int> GetPlayerStat(AttributeType attribute, std::optional<Character> character) override;
    Task<int> GetInitialAP() override;
    Task<bool> CheckIfHasCharacterToUnlock(Character character) override;
    Task<QString> GetAnimatedAvatar(Character character) override;
    Task<QString> GetTransformedAnimatedAvatar(Character character) override;
    Task<QString> GetCureEventHeroIdle(Character character) override;
    Task<Ref<ICharacterExclusiveResource>> GetPlayerExclusiveResource() override;
    Task<Ref<CharacterConfig>> GetSelectedCharacterConfig() override;
    Task<Ref<CharacterConfig>> DownloadedGetCharacterConfig(Character character) override;

private:
    QString AvatarAddress(const CharacterConfig& config, const QString& file) const;

    // Create sets this before it hands the service out, so the methods use it without a null
    // check.
    Ref<CharactersConfig> charPoolConfig_;
    // Also the answer for heroes other than the witch, downloaded or not.
    Ref<CharacterConfig> swordsmanConfig_;
    // Loaded when first asked for after her download.
    Ref<CharacterConfig> witchConfig_;
};

}  // namespace vellmoor
