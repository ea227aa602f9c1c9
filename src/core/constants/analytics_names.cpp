#include "core/constants/analytics_names.h"

#include "core/constants/analytics_constants.h"
#include "economy/credits.h"
#include "economy/currency_analytics_data.h"
#include "inventory/equipment_types.h"
#include "platform/system/error.h"
#include "run/encounter_types.h"
#include "store/store_types.h"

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

QString GetEventName(EventType eventType) {
    using E = EventType;
    return NameIn({{E::None, "none"},
                   {E::Random, "random"},
                   {E::Camp, "camp"},
                   {E::UpgradeCard, "upgrade"},
                   {E::RemoveCard, "remove"},
                   {E::DuplicateCard, "duplicate"},
                   {E::PurchaseCard, "purchase"},
                   {E::TrainingCardStore, "training"}},
                  eventType, "eventType");
}

QString GetTransactionTypeName(ProductTransactionType transactionType) {
    using enum ProductTransactionType;
    namespace Names = AnalyticsConstants::TransactionTypeNames;
    if (transactionType == TimedReward)
        return CreditAuthentication::HasTrinketOfOpening() ? Names::Trinket : Names::RewardedAd;
    return NameIn({{Iap, Names::Iap},
                   {Hc, Names::Hc},
                   {Sc, Names::Sc},
                   {MultiOfferHc, Names::Hc},
                   {ChestKey, Names::ChestKey},
                   {Ad, Names::RewardedAd}},
                  transactionType, "transactionType");
}

QString GetChestRarityName(EquipmentFlags flags) {
    const auto has = [flags](EquipmentFlags flag) { return static_cast<int>(flags) & static_cast<int>(flag); };
    if (has(EquipmentFlags::Average)) return AnalyticsConstants::RewardGained::RarityAverage;
    if (has(EquipmentFlags::Special)) return AnalyticsConstants::RewardGained::RaritySpecial;
    throw Error("flags is out of range: " + EnumName(flags));
}

QString GetEquipType(AttributeType attribute) {
    using enum AttributeType;
    using namespace AnalyticsConstants::EquipmentEquipped;
    return NameIn({{Attack, AttackEquip}, {Defense, DefenseEquip}, {Health, HpEquip}}, attribute, "attribute");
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
