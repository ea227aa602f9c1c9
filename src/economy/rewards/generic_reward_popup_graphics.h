#pragma once

#include "economy/rewards/generic_reward_spawner.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// Shows rewards that have been granted, and flies them to the wallets as it closes.
class GenericRewardPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    using Rewards = std::vector<RewardsAnimationCacheData>;

    // Completes once the popup has been pushed. `onClose` runs once, after the fly-ins or however else the popup went;
    // at once, with nothing shown, if one is open already.
    static Task<> Open(Rewards cachedRewards, std::function<void()> onClose);
    // Puts the wallets back as the rewards found them.
    static void RestoreWallets(const Rewards& rewards);

    VIEW_REF(GenericRewardSpawner, rewardSpawner)

private:
    using Quantities = std::optional<std::map<Credits, int>>;

    static Task<> ShowAndFlyIn(Rewards rewards, std::function<void()> onClose, TaskSource<> pushed);
    void AwakeFirstSetup() override;
    void Cleanup() override;
    void OnDestroy() override;

    Rewards rewards_;
    Quantities rewardQuantities_;
    bool isClosingItself_ = false;
};

}  // namespace vellmoor
