/*
 * Turns the sources, sinks and payment kinds of a currency change into the texts that analytics
 * receives. AddCurrencyAnalyticsData and SubtractCurrencyAnalyticsData take their names from the
 * two switches here and may add a suffix after an underscore; chest sources and payment kinds go
 * through tables given to AnalyticsNameIn. The texts are written out one by one and do not always
 * follow the member names.
 */
#include "economy/currency_analytics_data.h"

#include "core/constants/analytics_constants.h"
#include "core/constants/analytics_names.h"
#include "core/constants/product_transactions.h"
#include "economy/credits.h"
#include "platform/system/error.h"

namespace vellmoor {

// Gives only the prefix: with an AppendInfo of "3", ToString makes "merge_3" of
// EquipmentMergeRefund. A SourceNameOverride is used instead of this call, which is how a source
// without a name here can still be reported.
QString CurrencySourceNames::Get(AnalyticsSourceType analyticsSource) {
    switch (analyticsSource) {
        using enum AnalyticsSourceType;
        case QATools:
            return "QATools";
        case Iap:
            return "IAP";
        case PreRegisterReward:
            return "pre_register";
        case RewardedAds:
            return "rewarded";
        case CombatVictoryDefault:
            return "default";
        case EquipSetBonus:
            return "set_bonus";
        case NoScRunPopup:
            return "no_sc_run_popup";
        case StoreItem:
            return "store_item";
        case EquipmentMergeRefund:
            return "merge";
        case ChooseCardSkip:
            return "Skip";
        // Boosted battle rewards and timed store rewards have two sources each, to tell an ad from
        // a trinket.
        case BoostBattleRewardsAd:
            return "rewarded_ad_boost_rewards";
        case BoostBattleRewardsTrinket:
            return "trinket_boost_rewards";
        case TimedRewardStoreAd:
            return "rewarded_ad_store";
        case TimedRewardStoreTrinket:
            return "trinket_store";
        case EquipmentRecycle:
            return "recycle";
        case StarterBundle:
            return "starter_bundle";
        case EnergyRefill:
            return "energy_refill";
        case StruggleBundle:
            return "struggle_bundle";
        case QuestMilestone:
            return "quest_milestone";
        case QuestClaim:
            return "quest_claim";
        case AdventurePointsTracker:
            return "adventure_points_tracker";
        case ChaosChallenge:
            return "chaos_challenge";
        case PatrolEarnings:
            return "patrol_earnings";
        case QuickEarnings:
            return "quick_earnings";
        case PiggyBankS:
            return "piggy_bank_small";
        case PiggyBankM:
            return "piggy_bank_medium";
        case PiggyBankL:
            return "piggy_bank_big";
        case ChapterChests:
            return "chapter_chests";
        default:
            // The default also takes members left out above, so a new source without a case
            // compiles and fails only when its name is asked for.
            throw Error("analyticsSource is out of range: " + EnumName(analyticsSource) + " has no name");
    }
}

QString AnalyticsCurrencySinkNames::GetSinkName(AnalyticsCurrencySink sink) {
    switch (sink) {
        using enum AnalyticsCurrencySink;
        case NoScRunPopup:
            return "no_sc_run_popup";
        case StoreItem:
            return "store_item";
        case EquipmentUpgrade:
            return "equipment_upgrade";
        case EventCardShop:
            return "event_cardshop";
        case QATools:
            return "QATools";
        // The three training card sinks share no common prefix: this one says "training_cardshop",
        // the next two "cardbooster".
        case TrainingCardEvent:
            return "event_training_cardshop";
        case TrainingCardRefill:
            return "event_cardbooster_refill";
        case TrainingCardRefresh:
            return "event_cardbooster_refresh";
        case QuickEarnings:
            return "event_quickearnings_refresh";
        case ProgressionTrack:
            return "progression_track";
    }
    // There is no default above, so a compiler that checks switches can point out a sink without a
    // case.
    throw Error("sink is out of range: " + EnumName(sink));
}

QString GetChestSourceName(AnalyticsSourceType source) {
    using enum AnalyticsSourceType;
    using namespace AnalyticsConstants::RewardGained;
    // Run, Purchase, TimedReward and VeteransCompensation have a name as chest sources, though
    // CurrencySourceNames::Get throws for them.
    return AnalyticsNameIn({{QATools, ChestSourceQATools},
                            {PreRegisterReward, ChestSourcePreRegister},
                            {StarterBundle, ChestSourceStarterBundle},
                            {StruggleBundle, ChestSourceStruggleBundle},
                            {QuestMilestone, ChestSourceQuestMilestone},
                            {Run, ChestSourceRun},
                            {Purchase, ChestSourcePurchase},
                            {TimedReward, ChestSourceTimedReward},
                            {VeteransCompensation, ChestSourceVeteransCompensation},
                            {PatrolEarnings, EarningsPatrolSource},
                            {QuickEarnings, QuickEarningsPatrolSource}},
                           source, "source");
}

QString GetTransactionTypeName(ProductTransactionType transactionType) {
    using enum ProductTransactionType;
    namespace Names = AnalyticsConstants::TransactionTypeNames;
    // Decided before the table because the answer depends on what the player owns at the time of
    // the call. The full blessing and no-ads also count as the trinket here, since
    // HasTrinketOfOpening includes them.
    if (transactionType == TimedReward)
        return CreditAuthentication::HasTrinketOfOpening() ? Names::Trinket : Names::RewardedAd;
    // Hc and MultiOfferHc share one name. An Ad stays a rewarded ad whatever the player owns.
    return AnalyticsNameIn({{Iap, Names::Iap},
                            {Hc, Names::Hc},
                            {Sc, Names::Sc},
                            {MultiOfferHc, Names::Hc},
                            {ChestKey, Names::ChestKey},
                            {Ad, Names::RewardedAd}},
                           transactionType, "transactionType");
}

}  // namespace vellmoor
