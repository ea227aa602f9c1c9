#pragma once

#include "core/constants/character.h"
#include "platform/async/task.h"

namespace vellmoor {

struct CardConfig;

// The challenge mode: runs with a given deck, in packs of three.
class IChaosChallengeService : public Service {
public:
    // "2-1" for the first challenge of the second pack.
    static QString FormatWorldIndexToId(int worldIndex) {
        return QString("%1-%2").arg(worldIndex / 3 + 1).arg(worldIndex % 3 + 1);
    }

    virtual Task<bool> IsChaosChallengeModeUnlocked(Character hero) = 0;
    virtual Task<bool> IsCurrentCharacterChaosChallengeModeUnlocked() = 0;
    virtual Task<bool> HasAnyPendingChallenge() = 0;
    virtual std::vector<Ref<CardConfig>> GetCurrentChallengeStarterDeck() const = 0;
    virtual Task<> TryToCompleteCurrentChallenge() = 0;
};

}  // namespace vellmoor
