#pragma once

#include <QStringList>

#include "platform/async/task.h"

namespace vellmoor {

// The game's one door to ads. Placements are named in AdsConstants::PlacementIDs.
class IAdsService : public Service {
public:
    // For testers: rewarded videos count as unavailable.
    bool ForceOffline = false;

    virtual void InitializeAdsConfig() = 0;
    // Leaves the service unusable until RestartAdNetworks has replaced it.
    virtual void Reset() = 0;

    virtual void LoadRewardedVideo() = 0;
    // Whether the device is online and a rewarded ad is loaded.
    virtual Task<bool> HasRewardedVideo() = 0;
    // Whether the reward was earned. False at once when no ad is loaded.
    virtual Task<bool> ShowRewardedVideo(QString placementId) = 0;

    // Does not look at the blocks.
    virtual Task<bool> ShouldShowInterstitial() = 0;
    // The callback runs once: when the interstitial is over, was refused, failed or timed out. The task may end sooner.
    virtual Task<> ShowInterstitialVideo(QString placementId, std::function<void()> callbackAction) = 0;

    // No interstitial shows while a block is held.
    virtual void AddInterstitialBlock(const QString& key) = 0;
    virtual void RemoveInterstitialBlock(const QString& key) = 0;
    virtual const QStringList& InterstitialBlocks() const = 0;
    virtual void SetAdsPermanentlyBlocked() = 0;
};

}  // namespace vellmoor
