#include "app/pending/stand_ins.h"
#include "modes/i_chaos_challenge_service.h"
#include "modes/mode_screens.h"

namespace vellmoor {

template <>
Ref<IChaosChallengeService> StandInFor() {
    struct Idle : IChaosChallengeService {
        Task<bool> IsChaosChallengeModeUnlocked(Character) override { return {}; }
        std::vector<Ref<CardConfig>> GetCurrentChallengeStarterDeck() const override { return {}; }
        Task<bool> IsCurrentCharacterChaosChallengeModeUnlocked() override { return {}; }
        Task<bool> HasAnyPendingChallenge() override { return {}; }
        Task<> TryToCompleteCurrentChallenge() override { return {}; }
    };
    return std::make_shared<Idle>();
}

template <>
Ref<IModeScreens> StandInFor() {
    struct Idle : IModeScreens {
        Task<> OpenChaosChallenge() override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
