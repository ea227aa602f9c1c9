#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// How a product is paid for: real money, either currency, a key, a timed reward or an ad. The store sells by it, and
// the wallet's analytics, the patrol's quick claims and the HUD's price buttons name it.
NAMED_ENUM(ProductTransactionType, None = -1, Iap, Hc, Sc, MultiOfferHc, ChestKey = 10, TimedReward = 20, Ad = 21);

// How a purchase ended, as the store answers whoever offered it.
NAMED_ENUM(ProductTransactionResult, Success, Fail, InsufficientResource, OptOut);

}  // namespace vellmoor
