#include "app/pending/stand_ins.h"
#include "core/game_services.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_campaign_offers.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "offers/piggybank/i_piggy_bank_popups.h"

namespace vellmoor {

template <>
Ref<IBundleSupportService> StandInFor() {
    struct Idle : IBundleSupportService {
        Task<> UpdateUnlockPersistenceCache() override { return {}; }
    };
    return std::make_shared<Idle>();
}

// Until the popups are built, a bought bank is paid out without being shown.
template <>
Ref<IPiggyBankPopups> StandInFor() {
    struct Idle : IPiggyBankPopups {
        Task<> OpenViewPopupAndWaitUntilClosed(std::function<void()> onCloseCallback) override {
            if (onCloseCallback) onCloseCallback();
            return {};
        }
        Task<> OpenViewPopupAndPurchase(PiggyBankLevelEntry boughtPiggyBankLevel) override {
            return Get<IPiggyBankService>()->PurchasePiggyBank(std::move(boughtPiggyBankLevel));
        }
        Task<> OpenUnlockPopupAndWaitUntilClosed() override { return {}; }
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

// Neither the piggy bank nor a bundle is ever unlocked, so their buttons stay hidden.
template <>
Ref<ICampaignOffers> StandInFor() {
    struct Idle : ICampaignOffers {
        Task<> TryShowPiggyBankButton(PiggyBankCampaignScreenGraphics&) override { return {}; }
        Task<> TryShowPiggyBankGraphics(PiggyBankCampaignScreenGraphics&) override { return {}; }
        Task<> ProcessAllAccessesAndTryRestore(OfferBundleAccessesController&) override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
