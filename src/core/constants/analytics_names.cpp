/*
 * Turns enumeration values and flags into the fixed texts that analytics events carry. The
 * location table goes through AnalyticsNameIn, which returns the first matching text or throws an
 * Error.
 */
#include "core/constants/analytics_names.h"

namespace vellmoor {

QString GetLocationName(PurchaseOfferLocation location) {
    using enum PurchaseOfferLocation;
    // None is left out, so passing it throws "location is out of range: -1". The texts can't be
    // derived from the enumerators: QuickEarnings becomes "patrol_quickearning" and
    // CardShopEncounter becomes "cardshop". A new location needs its own row here, or it throws
    // too.
    return AnalyticsNameIn({{RegionSelect, "region_select"},
                            {RewardTrinketPopup, "reward_trinket_popup"},
                            {LastBreathTrinketPopup, "lastbreath_trinket_popup"},
                            {NoScRunPopup, "no_sc_run_popup"},
                            {InventoryPopup, "inventory_popup"},
                            {DailyChestPopup, "dailychest_popup"},
                            {StoreItem, "store_item"},
                            {StoreInfoPopup, "store_info_popup"},
                            {CardBoosterScreen, "cardbooster_screen"},
                            {CardBoosterRefresh, "cardbooster_refresh"},
                            {CardShopEncounter, "cardshop"},
                            {DailyStore, "daily_store"},
                            {QuickEarnings, "patrol_quickearning"},
                            {ProgressionTrack, "progression_track"}},
                           location, "location");
}

QString AnalyticsStringValue(bool value) {
    return value ? "true" : "false";
}

}  // namespace vellmoor
