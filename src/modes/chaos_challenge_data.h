#pragma once

#include <QStringList>

#include "cards/card_config.h"
#include "core/constants/character.h"
#include "core/constants/unlock_rule.h"
#include "economy/rewards/reward_ids.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"
#include "run/world_progression_config.h"

namespace vellmoor {

// A hero without a row for a challenge stands at Waiting. Only Completed and Claimed are saved.
NAMED_ENUM(ChallengeStatus, Waiting = 0, Completed = 1, Claimed = 2);

// The world layout of a challenge's run for one hero.
struct ChallengeCharacterWorldConfig {
    Character CharacterJob = Character::None;
    Ref<WorldProgressionConfig> ChallengeWorldConfig;
    RECORD(ChallengeCharacterWorldConfig, CharacterJob, ChallengeWorldConfig)
};

// The fixed deck a hero starts a challenge's run with, as card addresses ("cards/config/witch/spark"; "spark+" for
// its upgrade), loaded when asked for: the witch's cards are a download.
struct ChallengeCharacterDeck {
    Character CharacterJob = Character::None;
    QStringList StarterDeck;
    RECORD(ChallengeCharacterDeck, CharacterJob, StarterDeck)
};

// One challenge. Its id is "pack-number", both counted from 1: "2-3" is the third challenge of the second pack.
struct ChaosChallengeEntry {
    QString Id;
    std::vector<ChallengeCharacterWorldConfig> CharacterWorldConfig;
    std::vector<ChallengeCharacterDeck> CharacterStarterDeck;
    PictureRef ChallengeSprite;
    // 0 to 3 stars on the challenge's cell.
    int starCount = 0;
    // Filled at start-up from the remote "ChaosChallenge".
    std::vector<RewardEnumAmount> CompletionRewards;
    RECORD(ChaosChallengeEntry, Id, CharacterWorldConfig, CharacterStarterDeck, ChallengeSprite, starCount,
           CompletionRewards)

    void AddCompletionReward(RewardEnumAmount reward) { CompletionRewards.push_back(reward); }
    const std::vector<RewardEnumAmount>& GetCompletionRewards() const { return CompletionRewards; }
    // The first layout given for the hero decides.
    bool IsAvailableForCharacter(Character character) const {
        const auto found =
            std::ranges::find(CharacterWorldConfig, character, &ChallengeCharacterWorldConfig::CharacterJob);
        return found != CharacterWorldConfig.end() && found->ChallengeWorldConfig != nullptr;
    }
};

// A pack of challenges as the challenge screen shows it. Its first challenge decides whether the pack is open, or
// coming soon for a hero.
struct ChaosChallengePackConfig : Asset {
    QString Id;
    QString WorldLocalizationKey;
    QStringList ChallengeIds;
    RECORD(ChaosChallengePackConfig, Id, WorldLocalizationKey, ChallengeIds)

    // The position of the id in the pack, or -1.
    int FindChallenge(const QString& id) const { return static_cast<int>(ChallengeIds.indexOf(id)); }
};

// Every challenge and pack as the game ships them (docs/content/chaos-challenge.md).
struct ChaosChallengeConfig : Asset {
    static constexpr auto CHAOS_CHALLENGE_CONFIG_PATH = "chaos-challenge/ChaosChallengeConfig";

    // In the order that numbers each challenge's run world: its position, from 1.
    std::vector<ChaosChallengeEntry> ChaosChallengeEntries;
    // In the order of the challenge screen.
    std::vector<Ref<ChaosChallengePackConfig>> PackConfigs;
    RECORD(ChaosChallengeConfig, ChaosChallengeEntries, PackConfigs)

    // Loads the asset at CHAOS_CHALLENGE_CONFIG_PATH; throws when it is missing.
    static Task<Ref<ChaosChallengeConfig>> LoadAsset();

    // The first entry of that id, or null.
    const ChaosChallengeEntry* GetEntry(const QString& id) const {
        const auto found = std::ranges::find(ChaosChallengeEntries, id, &ChaosChallengeEntry::Id);
        return found == ChaosChallengeEntries.end() ? nullptr : &*found;
    }
    ChaosChallengeEntry* GetEntry(const QString& id) {
        return const_cast<ChaosChallengeEntry*>(std::as_const(*this).GetEntry(id));
    }
    // The challenge before it in the first pack that lists it; empty for a pack's first challenge and for an id that
    // no pack lists. The search never goes back into another pack.
    QString FindPreviousChallenge(const QString& id) const {
        for (const Ref<ChaosChallengePackConfig>& pack : PackConfigs) {
            const int index = pack ? pack->FindChallenge(id) : -1;
            if (index >= 1) return pack->ChallengeIds.at(index - 1);
            if (index == 0) return {};
        }
        return {};
    }
};

// The remote side of one challenge: the rule that opens it and what its claim pays.
struct ChallengeRemoteConfig {
    QString Id;
    vellmoor::UnlockRule UnlockRule;
    // Ids that name no RewardIdEnum value, or one without a reward asset, are dropped.
    std::vector<RewardIdAmount> RewardAmounts;
    RECORD(ChallengeRemoteConfig, Id, UnlockRule, RewardAmounts)
};

// The remote "ChaosChallenge". A challenge without an element here never opens.
struct ChaosChallengeRemoteConfig {
    static constexpr auto kRemoteKey = "ChaosChallenge";

    // Opens the mode for a hero.
    vellmoor::UnlockRule ChaosChallengeUnlockRule;
    std::vector<ChallengeRemoteConfig> ChallengeRemoteConfigs;
    RECORD(ChaosChallengeRemoteConfig, ChaosChallengeUnlockRule, ChallengeRemoteConfigs)
};

}  // namespace vellmoor
