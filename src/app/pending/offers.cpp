#include "app/pending/stand_ins.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_campaign_offers.h"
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
