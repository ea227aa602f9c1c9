#pragma once

#include "economy/credits.h"
#include "platform/async/lifetime.h"

namespace vellmoor {

// The wallets that stay on top of every screen.
class IGlobalHud : public Service {
public:
    virtual bool HasWallet(Credits credit) const = 0;
    virtual bool IsWalletShown(Credits credit) const = 0;
    virtual bool IsWalletAutoUpdate(Credits credit) const = 0;
};

}  // namespace vellmoor
