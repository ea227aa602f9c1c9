#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// Where a purchase was offered.
NAMED_ENUM(PurchaseOfferLocation, None = -1, RegionSelect, RewardTrinketPopup, LastBreathTrinketPopup, NoScRunPopup,
           InventoryPopup, DailyChestPopup, StoreItem, StoreInfoPopup, CardBoosterScreen, CardBoosterRefresh,
           CardShopEncounter, DailyStore, QuickEarnings, ProgressionTrack);

}  // namespace vellmoor
