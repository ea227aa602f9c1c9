#include "app/pending/stand_ins.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_campaign_offers.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"

namespace vellmoor {

template <>
Ref<IBundleSupportService> StandInFor() {
    struct Idle : IBundleSupportService {
        Task<> UpdateUnlockPersistenceCache() override { return {}; }
    };
    return std::make_shared<Idle>();
}

template <>
Ref<IPiggyBankService> StandInFor() {
    struct Idle : IPiggyBankService {
        Task<int> GetCurrentPiggyPoints() override { return {}; }
        Task<int> GetAccumulatedPiggyPoints() override { return {}; }
        bool IsPiggyBankUnlocked(int) const override { return false; }
        Task<bool> IsPiggyBankFull() override { return {}; }
        Task<> AddPiggyPointsBasedOnCurrentlyActiveBankLevel() override { return {}; }
        Task<> ResetPiggyPoints(int) override { return {}; }
        bool HasSeenOfferPopup() const override { return true; }
        Task<bool> TryShowUnlockPopupIfNotSeenYet(int) override { return {}; }
        Task<qint64> GetSecondsToExpireCurrentOffer() override { return {}; }
        Task<PiggyBankLevelEntry> GetCurrentlyActivePiggyBank() override { return {}; }
        float GetHcValueComparisonBase() const override { return 0; }
        Task<> ResetAccumulatedRunPiggyPoints() override { return {}; }
        Task<> CheckForPendingPurchases() override { return {}; }
        Task<> PurchasePiggyBank(PiggyBankLevelEntry) override { return {}; }
        Task<> OpenPiggyBankPopup(std::function<void()>) override { return {}; }
        Task<float> GetCurrentPiggyBankFillPercentage() override { return {}; }
        Ref<void> HoldOfferWhilePurchasing() override { return {}; }
    };
    return std::make_shared<Idle>();
}

template <>
Ref<IStruggleBundleUnlockService> StandInFor() {
    struct Idle : IStruggleBundleUnlockService {
        Task<> TryIncreaseLastWorldDefeatCount(Character) override { return {}; }
        Task<> ResetWorldDefeatCount(Character) override { return {}; }
    };
    return std::make_shared<Idle>();
}

// No bundle is ever unlocked, so their buttons stay hidden.
template <>
Ref<ICampaignOffers> StandInFor() {
    struct Idle : ICampaignOffers {
        Task<> ProcessAllAccessesAndTryRestore(OfferBundleAccessesController&) override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
