#pragma once

#include <optional>

#include "offers/piggybank/i_piggy_bank_popups.h"
#include "offers/purchases/iap_types.h"

namespace vellmoor {

class PiggyBankViewPopupGraphics;
class PiggyBankUnlockPopupGraphics;

// The piggy bank's two popups as the piggy bank service opens them, and what they keep apart from their scenes: the
// end of a purchase, the flight of its crystals and the unlock popup that follows outlast the view popup's scene, and
// the view button's way to the view popup outlasts the unlock popup's.
class PiggyBankPopups : public IPiggyBankPopups {
public:
    Task<> OpenViewPopupAndWaitUntilClosed(std::function<void()> onCloseCallback) override;
    Task<> OpenViewPopupAndPurchase(PiggyBankLevelEntry boughtPiggyBankLevel) override;
    Task<> OpenUnlockPopupAndWaitUntilClosed() override;

    // The one that start-up registered.
    static Ref<PiggyBankPopups> Instance();
    // The same, or null once the game's services have gone.
    static Ref<PiggyBankPopups> Find();

private:
    friend class PiggyBankViewPopupGraphics;
    friend class PiggyBankUnlockPopupGraphics;

    // The buy button's purchase, once at a time. Its answer may come after the view popup has gone.
    Task<> Buy(Ref<PiggyBankViewPopupGraphics> popup);
    // Pays the bank out, breaks it open, flies its crystals into the wallet, closes the popup and announces the next
    // level; with nothing to pay it only closes the popup. Touch and the back key stay off until the popup has closed.
    Task<> GivePurchasedPiggyBankRewards(Ref<PiggyBankViewPopupGraphics> popup);
    // The unlock popup's view button: the view popup once the unlock popup has gone.
    Task<> OpenViewPopupFromUnlockPopup(Ref<PiggyBankUnlockPopupGraphics> popup);

    // From the start of the view popup's set-up until it has finished closing.
    bool isViewPopupOpen_ = false;
    // Invoked when the view popup starts closing; replaced by every opening.
    std::function<void()> onViewPopupClose_;
    // The level of a purchase that was paid for and is still to be paid out. Emptied as soon as it has been.
    std::optional<PiggyBankLevelEntry> levelToBuy_;
    bool isBuying_ = false;

    bool isUnlockPopupOpen_ = false;
    // The view popup that the unlock popup's view button opened; completes when that has closed.
    std::optional<Task<>> viewFromUnlockPopup_;
};

}  // namespace vellmoor
