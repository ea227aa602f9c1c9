#include "app/pending/stand_ins.h"
#include "modes/i_chaos_challenge_service.h"
#include "modes/i_progression_track_service.h"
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
Ref<IProgressionTrackService> StandInFor() {
    struct Idle : IProgressionTrackService {
        Task<> Setup() override { return {}; }
        bool IsSelectedCharacterTrackUnlocked() const override { return false; }
        Task<bool> IsCharacterTrackUnlocked(Character) override { return {}; }
        Task<bool> GiveUpgrade(Character, QString) override { return {}; }
        Ref<const TrackUpgradeConfig> GetUpgradeConfig(const QString&) const override { return {}; }
        TrackSectionCacheList GetTrackSectionCachesForCurrentCharacter() const override {
            return std::make_shared<const std::vector<TrackSectionCache>>();
        }
        int GetUnclaimedStatsCountForCurrentCharacter() const override { return 0; }
        int GetUnlockedSectionsCountForCurrentCharacter() const override { return 0; }
        bool HasAlerts() const override { return false; }
        Task<StatValuesPerAttribute> GetStatsIncrement(Character) override { return {}; }
        std::optional<TrackUpgradeData> TryGetTrackUpgradeDataInRemoteConfig(const QString&) const override {
            return {};
        }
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
