#pragma once

#include <functional>

#include "modes/chapter_chest_data.h"
#include "platform/async/lifetime.h"
#include "platform/async/task.h"

namespace vellmoor {

// The chests that a hero earns by reaching certain battles of the campaign, claimed one after another.
class IChapterChestService : public Service {
public:
    // Claims the selected hero's current chest when the hero has reached it and it is not claimed yet; otherwise does
    // nothing. Completes once its rewards popup has closed.
    virtual Task<> ClaimCurrentChestReward() = 0;
    // From the start of a claim until its rewards popup has closed.
    virtual bool IsClaiming() const = 0;
    // The selected hero's window of three or four chests, with their states.
    virtual Task<std::vector<ChestDataWithState>> GetDisplayChests() = 0;
    virtual Task<> CacheCharacterChestInfo() = 0;
    // Told, once the rewards popup of a claim has closed, whether the window now starts one chest further on.
    virtual void SubscribeToOnChestOpened(Owner owner, std::function<void(bool)> callback) = 0;
    virtual void UnsubscribeToOnChestOpened(const Owner& owner) = 0;
    virtual Task<int> GetNumberOfClaimedChests(Character character) = 0;
    virtual Task<int> GetNumberOfUnlockedChests(Character character) = 0;
    // Reports the chests that the selected hero has newly reached; runs on by itself.
    virtual void SendChestUnlockAnalyticsIfShould() = 0;
};

}  // namespace vellmoor
