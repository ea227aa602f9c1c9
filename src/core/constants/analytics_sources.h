#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// Where a gain of currency or a reward came from.
NAMED_ENUM(AnalyticsSourceType, QATools, Iap, PreRegisterReward, RewardedAds, CombatVictoryDefault, EquipSetBonus,
           NoScRunPopup, StoreItem, EquipmentMergeRefund, ChooseCardSkip, BoostBattleRewardsAd,
           BoostBattleRewardsTrinket, TimedRewardStoreAd, TimedRewardStoreTrinket, EquipmentRecycle, StarterBundle,
           EnergyRefill, StruggleBundle, QuestMilestone, QuestClaim, AdventurePointsTracker, Run, Purchase, TimedReward,
           VeteransCompensation, ChaosChallenge, GenericReward, PatrolEarnings, QuickEarnings, PiggyBankS, PiggyBankM,
           PiggyBankL, ChapterChests);

// What currency was spent on.
NAMED_ENUM(AnalyticsCurrencySink, NoScRunPopup, StoreItem, EquipmentUpgrade, EventCardShop, QATools, TrainingCardEvent,
           TrainingCardRefill, TrainingCardRefresh, QuickEarnings, ProgressionTrack);

// Where a purchase was offered.
NAMED_ENUM(PurchaseOfferLocation, None = -1, RegionSelect, RewardTrinketPopup, LastBreathTrinketPopup, NoScRunPopup,
           InventoryPopup, DailyChestPopup, StoreItem, StoreInfoPopup, CardBoosterScreen, CardBoosterRefresh,
           CardShopEncounter, DailyStore, QuickEarnings, ProgressionTrack);

}  // namespace vellmoor
