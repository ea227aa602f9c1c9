#pragma once

#include "modes/chaos_challenge_data.h"
#include "platform/async/task.h"

namespace vellmoor {

// The challenge mode: short runs with a world layout and a deck of their own, in packs of three. Each hero completes
// and claims each challenge once. "Current character" is the selected hero.
class IChaosChallengeService : public Service {
public:
    virtual const vellmoor::ChaosChallengeConfig& ChaosChallengeConfig() const = 0;

    virtual Task<bool> IsCurrentCharacterChaosChallengeModeUnlocked() = 0;
    virtual Task<bool> IsChaosChallengeModeUnlocked(Character hero) = 0;
    virtual Task<ChallengeStatus> GetCurrentCharacterChaosChallengeStatus(QString challengeId) = 0;
    virtual Task<bool> IsCurrentCharacterChaosChallengeUnlocked(QString challengeId) = 0;
    // By its rule, and for a challenge past a pack's first, once the hero has completed the one before it.
    virtual Task<bool> IsChaosChallengeUnlocked(QString challengeId, Character hero) = 0;
    // False when the pack is coming soon for the selected hero.
    virtual Task<bool> IsCurrentCharacterPackUnlocked(Ref<ChaosChallengePackConfig> pack) = 0;
    virtual bool IsCurrentCharacterPackComingSoon(const ChaosChallengePackConfig& pack) const = 0;
    // The pack's first challenge has no world layout for the hero.
    virtual bool IsPackComingSoonForCharacter(const ChaosChallengePackConfig& pack, Character hero) const = 0;
    virtual Task<bool> IsPackUnlocked(Ref<ChaosChallengePackConfig> pack, Character hero) = 0;

    // Starts the challenge's run for the selected hero; does nothing when the challenge has no layout for them, and
    // ignores a second call while a start is under way.
    virtual Task<> StartChallenge(QString challengeId) = 0;
    // Waiting becomes Completed for the selected hero; any other status stays.
    virtual Task<> TryToCompleteChallenge(QString challengeId) = 0;
    // Completes the challenge last started, if any.
    virtual Task<> TryToCompleteCurrentChallenge() = 0;
    // Completed becomes Claimed for the selected hero, saved together with what the claim pays. A claim while one is
    // under way, or of a challenge not Completed, pays nothing. Completes once the rewards popup has closed.
    virtual Task<> TryToClaimChallenge(QString challengeId) = 0;

    // The world of the challenge's unlock rule; 0 without a rule.
    virtual int GetChallengeRelativeWorld(const QString& challengeId) const = 0;
    // Empty before any challenge was started, and for a hero without a deck in it.
    virtual CardConfigs GetCurrentChallengeStarterDeck() const = 0;
    // The selected hero's deck of the entry, from the archives on the device; a card that is not there is logged and
    // left out.
    virtual CardConfigs GetStarterDeck(const ChaosChallengeEntry& entry) const = 0;
    // Null for a hero without a layout in it.
    virtual Ref<WorldProgressionConfig> GetWorldProgressionConfig(const ChaosChallengeEntry& entry) const = 0;
    // Whether the selected hero has something to play: the lower bar's badge.
    virtual Task<bool> HasAnyPendingChallenge() = 0;
};

}  // namespace vellmoor
