#pragma once

#include "economy/currency_analytics_data.h"
#include "economy/gacha/gacha_box_rarity.h"
#include "economy/rewards/rewards_animation_cache_data.h"
#include "offers/bundles/i_bundle.h"
#include "offers/bundles/offer_bundle.h"

namespace vellmoor {

struct GachaBoxConfig;
struct OfferBundleConfig;

// What every bundle of the game gives: each reward of its config. A delivery grants everything at once, with the
// settling of its paid purchase, and then opens the chests and flies the currencies in while touches are blocked.
class BundleRewardFromConfig : public IBundleReward, public Shared {
public:
    static constexpr double kDelayBetweenWalletShowAndAnimation = 0.3;
    static constexpr double kDelayBetweenAnimationAndWalletHide = 0.5;

    BundleRewardFromConfig(OfferBundle offerBundle, AnalyticsSourceType source, AnalyticsSourceType chestSource)
        : offerBundle_(offerBundle), source_(source), chestSource_(chestSource) {}

    // Grants only while a paid purchase of the bundle waits for delivery (its count under the product id), and
    // lowers that count in the same transaction, so that a kill keeps both or neither and a second delivery of the
    // same purchase gives nothing. A failure is logged; the touch block and the wallets are let go, and
    // OnBundleRewardGiven is raised all the same, so that the bundle's popup can close.
    Task<> Give(std::function<void()> alongside) override;

private:
    // One chest to draw, or one currency to grant.
    struct Prepared {
        Ref<GachaBoxConfig> box;
        GachaBoxRarity rarity = GachaBoxRarity::Common;
        Credits credit = Credits::None;
        int amount = 0;
    };

    Task<std::vector<Prepared>> Prepare(Ref<const OfferBundleConfig> config);
    // False when no paid purchase waits: then nothing was written.
    bool GiveRewardsLogic(const std::vector<Prepared>& rewards, RewardsAnimationCacheData& shown,
                          const std::function<void()>& alongside);
    void TryGiveCurrencySetAnimationData(RewardsAnimationCacheData& shown, Credits credit, int amount);
    Task<> AnimateRewards(Ref<RewardsAnimationCacheData> shown);
    // Puts back the wallets of the currencies that were not flown in.
    static void RestoreWallets(const RewardsAnimationCacheData& shown);

    OfferBundle offerBundle_;
    AnalyticsSourceType source_;
    AnalyticsSourceType chestSource_;
    // Deliveries of this bundle under way.
    int running_ = 0;
};

// A fixed amount of one currency.
class BundleRewardCurrency : public IBundleReward {
public:
    BundleRewardCurrency(int quantity, AnalyticsSourceType source) : quantity_(quantity), source_(source) {}

    Task<> Give(std::function<void()> alongside) override;

protected:
    virtual void GiveCurrency(int quantity, AnalyticsSourceType source) = 0;

private:
    int quantity_;
    AnalyticsSourceType source_;
};

class BundleRewardHardCurrency : public BundleRewardCurrency {
public:
    using BundleRewardCurrency::BundleRewardCurrency;

protected:
    void GiveCurrency(int quantity, AnalyticsSourceType source) override;
};

class BundleRewardSoftCurrency : public BundleRewardCurrency {
public:
    using BundleRewardCurrency::BundleRewardCurrency;

protected:
    void GiveCurrency(int quantity, AnalyticsSourceType source) override;
};

}  // namespace vellmoor
