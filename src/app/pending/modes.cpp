#include "app/pending/stand_ins.h"
#include "modes/i_chaos_challenge_service.h"
#include "modes/i_progression_track_service.h"
#include "modes/mode_screens.h"

namespace vellmoor {

template <>
Ref<IChaosChallengeService> StandInFor() {
    struct Idle : IChaosChallengeService {
        const vellmoor::ChaosChallengeConfig& ChaosChallengeConfig() const override { return config; }
        Task<bool> IsCurrentCharacterChaosChallengeModeUnlocked() override { return {}; }
        Task<bool> IsChaosChallengeModeUnlocked(Character) override { return {}; }
        Task<ChallengeStatus> GetCurrentCharacterChaosChallengeStatus(QString) override { return {}; }
        Task<bool> IsCurrentCharacterChaosChallengeUnlocked(QString) override { return {}; }
        Task<bool> IsChaosChallengeUnlocked(QString, Character) override { return {}; }
        Task<bool> IsCurrentCharacterPackUnlocked(Ref<ChaosChallengePackConfig>) override { return {}; }
        bool IsCurrentCharacterPackComingSoon(const ChaosChallengePackConfig&) const override { return true; }
        bool IsPackComingSoonForCharacter(const ChaosChallengePackConfig&, Character) const override { return true; }
        Task<bool> IsPackUnlocked(Ref<ChaosChallengePackConfig>, Character) override { return {}; }
        Task<> StartChallenge(QString) override { return {}; }
        Task<> TryToCompleteChallenge(QString) override { return {}; }
        Task<> TryToCompleteCurrentChallenge() override { return {}; }
        Task<> TryToClaimChallenge(QString) override { return {}; }
        int GetChallengeRelativeWorld(const QString&) const override { return 0; }
        CardConfigs GetCurrentChallengeStarterDeck() const override { return {}; }
        CardConfigs GetStarterDeck(const ChaosChallengeEntry&) const override { return {}; }
        Ref<WorldProgressionConfig> GetWorldProgressionConfig(const ChaosChallengeEntry&) const override { return {}; }
        Task<bool> HasAnyPendingChallenge() override { return {}; }
        vellmoor::ChaosChallengeConfig config;
    };
    return std::make_shared<Idle>();
}

template <>
Ref<IProgressionTrackService> StandInFor() {
    struct Idle : IProgressionTrackService {
        Task<> Setup() override { return {}; }
        Task<bool> IsCharacterTrackUnlocked(Character) override { return {}; }
        bool IsSelectedCharacterTrackUnlocked() const override { return false; }
        bool HasAlerts() const override { return false; }
        Task<StatValuesPerAttribute> GetStatsIncrement(Character) override { return {}; }
    };
    return std::make_shared<Idle>();
}

template <>
Ref<IModeScreens> StandInFor() {
    struct Idle : IModeScreens {
        Task<> OpenChaosChallenge() override { return {}; }
        Task<> OpenProgressionTrack() override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
