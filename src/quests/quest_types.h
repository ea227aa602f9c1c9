/*
 * Declares the quest sets and the countable objectives; configuration names an objective by its
 * exact spelling here, so renaming one breaks that link.
 */
#pragma once

#include "platform/records/enum_names.h"
#include "quests/package/quest_records.h"

namespace vellmoor {

// Counts from 1, so zero is neither set.
NAMED_ENUM(QuestType, Daily = 1, Weekly);

// What a quest can count.
NAMED_ENUM(QuestObjectiveEnum, DailyLogin, NewAdventure, DefeatBoss, OpenChaosPack, EarnTimedReward, EnhanceEquip,
           DailyGold, DailyChest, WeeklyChest, MergeEquip, DefeatMiniboss = 11, WitchAdventure, SwordsmanAdventure,
           IapBought = 15, ShopItemBought, WeeklyLogin, PatrolClaim, QuickEarningsClaim);

}  // namespace vellmoor
