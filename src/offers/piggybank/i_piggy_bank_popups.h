#pragma once

#include <functional>

#include "offers/piggybank/piggy_bank_levels.h"
#include "platform/async/task.h"

namespace vellmoor {

// The piggy bank's two popups as the piggy bank service opens them. Each completes when its popup has closed.
class IPiggyBankPopups : public Service {
public:
    // The view popup of the active level; the callback (may be empty) runs as the popup starts closing.
    virtual Task<> OpenViewPopupAndWaitUntilClosed(std::function<void()> onCloseCallback) = 0;
    // The view popup in purchase mode: it pays the bought level out through the service's PurchasePiggyBank as soon
    // as it has opened, with no tap, and closes.
    virtual Task<> OpenViewPopupAndPurchase(PiggyBankLevelEntry boughtPiggyBankLevel) = 0;
    // The unlock popup; completes when it has closed and the view popup, if the player opened it from there, too.
    virtual Task<> OpenUnlockPopupAndWaitUntilClosed() = 0;
};

}  // namespace vellmoor
