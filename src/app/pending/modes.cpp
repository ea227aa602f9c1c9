#include "app/pending/stand_ins.h"
#include "modes/i_chaos_challenge_service.h"
#include "modes/i_progression_track_service.h"

namespace vellmoor {

template <>
Ref<IChaosChallengeService> StandInFor() {
    struct Idle : IChaosChallengeService {
        Task<bool> IsChaosChallengeModeUnlocked(Character) override { return {}; }
        std::vector<Ref<CardConfig>> GetCurrentChallengeStarterDeck() const override { return {}; }
        Task<> TryToCompleteCurrentChallenge() override { return {}; }
    };
    return std::make_shared<Idle>();
}

template <>
Ref<IProgressionTrackService> StandInFor() {
    struct Idle : IProgressionTrackService {
        Task<> Setup() override { return {}; }
        Task<bool> IsCharacterTrackUnlocked(Character) override { return {}; }
        Task<StatValuesPerAttribute> GetStatsIncrement(Character) override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
