#pragma once

#include "economy/rewards/reward_ids.h"
#include "economy/rewards/rewards_animation_cache_data.h"
#include "platform/assets/picture.h"
#include "platform/scene/view.h"
#include "platform/text/label.h"

namespace vellmoor {

// One reward and how many of it. In QML it is `RewardItem`.
class GenericRewardItemGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, icon)
    VIEW_REF(Label, quantityText)
    // A token's name under its picture; hidden for a reward without one.
    VIEW_REF(Label, nameText)
    VIEW_REF(QQuickItem, claimedOverlay)
    VIEW_VALUE(double, animationPunchScale, 0.2)
    VIEW_VALUE(double, animationDuration, 0.4)

    void SetupReward(int quantity, bool claimed, const QString& nameKey = {});
    void PlayAnimation();
};

// Fills a container with reward items. In QML it is `RewardGrid`.
class GenericRewardSpawner : public View {
    Q_OBJECT

public:
    using CurrencyHandler = std::function<void(const RewardsAnimationCacheData::CurrencyData&)>;

    VIEW_REF(QQuickItem, rewardsContainer)
    VIEW_REF(QQmlComponent, itemTemplate)

    // Currencies and tokens as they come, then one item for each kind of chest. The handler gets each currency shown.
    void SetupRewards(const std::vector<RewardsAnimationCacheData>& rewards, bool claimed,
                      const CurrencyHandler& processCurrencyData = {});
    const std::vector<Ref<GenericRewardItemGraphics>>& Items() const { return items_; }

private:
    std::vector<Ref<GenericRewardItemGraphics>> items_;
};

// Lists what a chest holds, and hides at the next touch or back key. In QML it is `RewardsChestTooltip`.
class GenericRewardsChestTooltipGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(GenericRewardSpawner, rewardSpawner)

    Task<> Setup(std::vector<GenericRewardRemoteConfigEntry> entries);

private:
    void OnEnable() override { Start(HideAtNextTouch()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine HideAtNextTouch();
};

}  // namespace vellmoor
