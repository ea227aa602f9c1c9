#include "app/pending/stand_ins.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_campaign_offers.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"

namespace vellmoor {

template <>
Ref<IBundleSupportService> StandInFor() {
    struct Idle : IBundleSupportService {
        Task<bool> WasVisualized(OfferBundle) override { return Task<bool>::Completed(false); }
        Task<> SetVisualized(OfferBundle) override { return {}; }
        Task<> ResetVisualized(OfferBundle) override { return {}; }
        Task<> ResetVisualized(QString) override { return {}; }
        BundlePricesAndDiscount GetPricesAndDiscount(OfferBundle) const override { return {}; }
        bool HasPurchasedIap(OfferBundle) const override { return false; }
        void RaiseOnBundleRewardGivenEvent(OfferBundle) override {}
        Ref<const OfferBundleConfig> GetBundleConfig(OfferBundle) const override { return nullptr; }
        Task<> UpdateUnlockPersistenceCache() override { return {}; }
        const OfferBundlesUnlockPersistenceCache& GetUnlockPersistenceCache() const override { return cache; }
        OfferBundlesUnlockPersistenceCache cache;
    };
    return std::make_shared<Idle>();
}

template <>
Ref<IPiggyBankService> StandInFor() {
    struct Idle : IPiggyBankService {
        bool IsPiggyBankUnlocked(int) const override { return false; }
        Task<> AddPiggyPointsBasedOnCurrentlyActiveBankLevel() override { return {}; }
        Task<int> GetAccumulatedPiggyPoints() override { return {}; }
        Task<> ResetAccumulatedRunPiggyPoints() override { return {}; }
        Task<bool> TryShowUnlockPopupIfNotSeenYet(int) override { return {}; }
    };
    return std::make_shared<Idle>();
}

template <>
Ref<IStruggleBundleUnlockService> StandInFor() {
    struct Idle : IStruggleBundleUnlockService {
        Task<> SetFarthestBundleExpiration(Character, qint64) override { return {}; }
        Task<> TryIncreaseLastWorldDefeatCount(Character) override { return {}; }
        Task<> ResetWorldDefeatCount(Character) override { return {}; }
        Task<bool> CanUnlockAnyStruggleBundle(Character) override { return Task<bool>::Completed(false); }
    };
    return std::make_shared<Idle>();
}

// The piggy bank is never unlocked, so its button stays hidden.
template <>
Ref<ICampaignOffers> StandInFor() {
    struct Idle : ICampaignOffers {
        Task<> TryShowPiggyBankButton(PiggyBankCampaignScreenGraphics&) override { return {}; }
        Task<> TryShowPiggyBankGraphics(PiggyBankCampaignScreenGraphics&) override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
