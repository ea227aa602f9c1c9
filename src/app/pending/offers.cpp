/*
 * Provides a piggy bank that is locked whatever number it is asked about, and campaign offers that
 * leave the screen they are given untouched. No state is kept: added points are dropped, the
 * accumulated amount is a default-made result, and a reset has nothing to clear.
 */
#include "app/pending/stand_ins.h"
#include "offers/i_campaign_offers.h"
#include "offers/i_piggy_bank_service.h"

namespace vellmoor {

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
