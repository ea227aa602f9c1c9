#pragma once

#include <map>

#include "modes/chaos_challenge/chaos_challenge_dao.h"
#include "modes/i_chaos_challenge_service.h"

namespace vellmoor {

struct GenericReward;

// Which challenges each hero may play, has won and has been paid for. The challenges and packs come from the asset,
// their rules and rewards from the remote "ChaosChallenge"; each hero's status of a challenge is a row, cached once
// read. The challenge last started is kept until the next start, but not over a restart.
class ChaosChallengeService : public IChaosChallengeService {
public:
    static constexpr int kCloudSaveDelaySeconds = 4;
    static constexpr int kChallengesPerPack = 3;

    // With the remote "ChaosChallenge" and the asset.
    static Task<Ref<ChaosChallengeService>> Create(Ref<IDatabase> database);
    static Task<Ref<ChaosChallengeService>> Create(Ref<IDatabase> database, ChaosChallengeRemoteConfig remote,
                                                   Ref<vellmoor::ChaosChallengeConfig> config);

    // What the content check refuses of the challenges and their remote value: packs that are not three challenges
    // named "<pack>-<1..3>" after their place, an id given twice, an id without an entry, an entry without a pack, a
    // remote element or a position that its id names, a hero listed without a layout or a deck, a reward that cannot
    // be granted. One text a fault; empty when there is none.
    static QStringList FaultsOf(const vellmoor::ChaosChallengeConfig& config, const ChaosChallengeRemoteConfig& remote);

    const vellmoor::ChaosChallengeConfig& ChaosChallengeConfig() const override { return *config_; }

    Task<bool> IsCurrentCharacterChaosChallengeModeUnlocked() override;
    Task<bool> IsChaosChallengeModeUnlocked(Character hero) override;
    Task<ChallengeStatus> GetCurrentCharacterChaosChallengeStatus(QString challengeId) override;
    Task<bool> IsCurrentCharacterChaosChallengeUnlocked(QString challengeId) override;
    Task<bool> IsChaosChallengeUnlocked(QString challengeId, Character hero) override;
    Task<bool> IsCurrentCharacterPackUnlocked(Ref<ChaosChallengePackConfig> pack) override;
    bool IsCurrentCharacterPackComingSoon(const ChaosChallengePackConfig& pack) const override;
    bool IsPackComingSoonForCharacter(const ChaosChallengePackConfig& pack, Character hero) const override;
    Task<bool> IsPackUnlocked(Ref<ChaosChallengePackConfig> pack, Character hero) override;

    Task<> StartChallenge(QString challengeId) override;
    Task<> TryToCompleteChallenge(QString challengeId) override;
    Task<> TryToCompleteCurrentChallenge() override;
    Task<> TryToClaimChallenge(QString challengeId) override;

    int GetChallengeRelativeWorld(const QString& challengeId) const override;
    CardConfigs GetCurrentChallengeStarterDeck() const override;
    CardConfigs GetStarterDeck(const ChaosChallengeEntry& entry) const override;
    Ref<WorldProgressionConfig> GetWorldProgressionConfig(const ChaosChallengeEntry& entry) const override;
    Task<bool> HasAnyPendingChallenge() override;

    // 1-based position of the challenge last started; 0 before any.
    int CurrentChallengeIndex() const { return currentChallengeIndex_; }

private:
    Task<> Init();
    Task<> SetupCache();
    Task<> SetupRewards();

    Task<> Start(QString challengeId);
    Task<> Claim(QString challengeId);
    // What the entry's claim pays, in its order: an id without an asset is logged and left out.
    std::vector<GenericRewardAmount> RewardsOf(const QString& challengeId) const;
    bool HasAnyConfiguredChallengeForCharacter() const;
    Task<bool> HasAnyUnbeatenChallenge();
    std::optional<UnlockRule> TryToGetChallengeUnlockRule(const QString& challengeId) const;
    void SetChallengeStatus(ChaosChallengeDao row, ChallengeStatus status);
    Task<ChaosChallengeDao> GetChallengeDaoForSelectedCharacter(QString challengeId);
    Task<ChaosChallengeDao> GetChallengeDao(QString challengeId, Character hero);

    Ref<IDatabase> database_;
    Ref<vellmoor::ChaosChallengeConfig> config_;
    ChaosChallengeRemoteConfig remote_;
    std::map<RewardIdEnum, Ref<GenericReward>> rewards_;
    std::map<QString, UnlockRule> unlockRules_;
    int currentChallengeIndex_ = 0;
    std::optional<QString> currentChallengeId_;
    std::map<QString, ChaosChallengeDao> cachedDaos_;
    // A second start while one is under way is ignored, and so is a second claim of a challenge.
    std::optional<Task<>> starting_;
    std::map<QString, Task<>> claiming_;
};

}  // namespace vellmoor
