#include "core/constants/analytics_names.h"

#include "core/constants/analytics_constants.h"
#include "platform/system/error.h"

namespace vellmoor {
namespace {

template <class E>
QString NameIn(std::initializer_list<std::pair<E, const char*>> names, E value, const char* argument) {
    for (const auto& [candidate, name] : names) {
        if (candidate == value) return name;
    }
    throw Error(QString("%1 is out of range: %2").arg(argument).arg(static_cast<int>(value)));
}

}  // namespace

QString GetSinkName(AnalyticsCurrencySink sink) {
    using enum AnalyticsCurrencySink;
    return NameIn({{NoScRunPopup, "no_sc_run_popup"},
                   {StoreItem, "store_item"},
                   {EquipmentUpgrade, "equipment_upgrade"},
                   {EventCardShop, "event_cardshop"},
                   {QATools, "QATools"},
                   {TrainingCardEvent, "event_training_cardshop"},
                   {TrainingCardRefill, "event_cardbooster_refill"},
                   {TrainingCardRefresh, "event_cardbooster_refresh"},
                   {QuickEarnings, "event_quickearnings_refresh"},
                   {ProgressionTrack, "progression_track"}},
                  sink, "sink");
}

QString GetLocationName(PurchaseOfferLocation location) {
    using enum PurchaseOfferLocation;
    return NameIn({{RegionSelect, "region_select"},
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

QString GetChestSourceName(AnalyticsSourceType source) {
    using enum AnalyticsSourceType;
    using namespace AnalyticsConstants::RewardGained;
    return NameIn({{QATools, ChestSourceQATools},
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

QString AnalyticsStringValue(bool value) {
    return value ? "true" : "false";
}

}  // namespace vellmoor
