#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The section of the store that it opens on.
NAMED_ENUM(StoreAnchor, None, TrinketsSection, HardCurrencySection, SoftCurrencySection, ChestsSection,
           ChestBannersSection, DailyOffersSection);

}  // namespace vellmoor
