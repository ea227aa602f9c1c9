#pragma once

#include "platform/async/event.h"

namespace vellmoor {

// Purchases for real money.
class IIAPService : public Service {
public:
    Event<> OnPurchased;

    virtual void RestorePurchases(bool openConfirmationPopup, std::function<void(bool succeeded)> callback) = 0;
};

}  // namespace vellmoor
