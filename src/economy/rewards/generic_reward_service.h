#pragma once

#include "economy/rewards/i_generic_reward_service.h"

namespace vellmoor {

// Every grant is paid at once. Those with feedback are then shown in the order they came: the popup, then the chests.
class GenericRewardService : public IGenericRewardService {
public:
    Task<Granted> GiveRewards(std::vector<RewardEnumAmount> rewardAmounts, AnalyticsSourceType sourceType,
                              bool showFeedback) override;
    Task<Granted> GiveRewards(std::vector<GenericRewardAmount> genericRewardAmounts, AnalyticsSourceType sourceType,
                              bool showFeedback, std::function<void()> onPopupClosed,
                              QString sourceNameOverride) override;
    Task<Granted> GiveRewardsTogether(std::vector<GenericRewardAmount> genericRewardAmounts,
                                      AnalyticsSourceType sourceType, std::function<void()> alongside,
                                      QString sourceNameOverride = {}, bool showFeedback = true,
                                      std::function<void(const Granted&)> given = {}) override;
    Task<Granted> GiveRewardsTogether(std::vector<RewardEnumAmount> rewardAmounts, AnalyticsSourceType sourceType,
                                      std::function<void()> alongside, bool showFeedback = true) override;
    void ShowInGrid(QQuickItem* grid, const Granted& rewards) const override;
    RewardsAnimationCacheData GetAnimationData(RewardEnumAmount rewardEnumAmount) const override;

    // Turns the selected hero's random token into that hero's own.
    static RewardIdEnum TryToConvertRewardId(RewardIdEnum id);

private:
    // A place in the queue, given up when the last Ref to it goes.
    using Ticket = Ref<const Lifetime>;

    bool IsFirstInQueue(const Ticket& ticket);
    Task<Granted> ShowInTurn(Granted granted, std::function<void()> onPopupClosed, Ticket ticket, bool holdsWallets);
    Task<> ShowRewards(Granted granted, std::function<void()> onPopupClosed, Ticket ticket);
    Task<> OpenChests(Granted granted, Ticket ticket);

    std::vector<Owner> queue_;
};

}  // namespace vellmoor
