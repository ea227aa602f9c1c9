/*
 * Keeps the texts that identify ad blocks and placements, and the enumeration from which a
 * placement's text can be looked up.
 */
#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

namespace AdsConstants {

inline constexpr auto NoAdsBlock = "no-ads";
inline constexpr auto WatchedRewardedBlock = "rewarded-watched";
inline constexpr auto AdsTogglingKey = "AdsToggling";
// The preference that turns on the ad mediator's verbose log when it is 1.
QString MediatorVerboseModeKey();

namespace PlacementIDs {
// Use the constants and do not build a text from their names: BattleReward is "BoostBattleRewards"
// and Interstitial is "after-event".
inline constexpr auto BattleReward = "BoostBattleRewards";
inline constexpr auto LastBreath = "LastBreath";
inline constexpr auto PurchaseCardEvent = "PurchaseEvent";
inline constexpr auto Interstitial = "after-event";
inline constexpr auto DailyChest = "DailyChest";
inline constexpr auto TimedRewardRareChest = "TimedRewardRareChest";
inline constexpr auto TimedRewardGold = "TimedRewardGold";
inline constexpr auto TimedRewardCrystal = "TimedRewardCrystal";
inline constexpr auto QuickEarnings = "TimedReward_OfflineGain";
}  // namespace PlacementIDs

// Of the placements above, only TimedRewardCrystal can be chosen this way. None makes
// PlacementIdFromSerializedPlacement throw, so check for it first.
NAMED_ENUM(AdPlacementSerialized, None, TimedRewardCrystal);

QString PlacementIdFromSerializedPlacement(AdPlacementSerialized placementSerialized);

}  // namespace AdsConstants

}  // namespace vellmoor
