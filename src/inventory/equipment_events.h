/*
 * Declares the equipment events, each pairing a fixed name with the data it needs. Whoever sends
 * one passes the facts to the constructor, which stores them by value; GenerateParams turns them
 * into parameters later. Events without a GenerateParams of their own add nothing to what their
 * base class supplies. The one-time events also name a persistent key, and these keys must remain
 * distinct, or two events would share one record.
 */
#pragma once

#include "analytics/analytics_event.h"
#include "inventory/batch_merge_result.h"

// What the player does with equipment, as analytics hears of it.
namespace vellmoor {

// Holds its own copy of the item, so the level and tier reported are those at construction, even
// if the item changes before the parameters are made. The token balances are not stored and are
// read later.
struct AnalyticsEventEquipmentUpgraded : AnalyticsEvent {
    AnalyticsEventEquipmentUpgraded(const Equipment& equipment, int enhancePrice, int tokenEnhancePrice)
        : equipment(equipment), enhancePrice(enhancePrice), tokenEnhancePrice(tokenEnhancePrice) {}
    QString Name() const override { return "equipment_upgraded"; }
    Task<AnalyticsParameters> GenerateParams() override;

    Equipment equipment;
    int enhancePrice;
    int tokenEnhancePrice;
};

// Inherits the constructor and GenerateParams, so it carries the same parameters under another
// name; a parameter added to the base appears in both events.
struct AnalyticsEventEquipmentMaxUpgraded : AnalyticsEventEquipmentUpgraded {
    using AnalyticsEventEquipmentUpgraded::AnalyticsEventEquipmentUpgraded;
    QString Name() const override { return "equipment_max_upgraded"; }
};

// Both merge events are sent before the merge runs.
struct AnalyticsEventEquipmentMerged : AnalyticsEvent {
    // Pass the main item as it is before the merge. GenerateParams raises the tier itself, so an
    // item already raised from Good to Perfect would be reported as Legendary.
    AnalyticsEventEquipmentMerged(const Equipment& mergedEquipment, int secondaryLevel, int tertiaryLevel)
        : mergedEquipment(mergedEquipment), secondaryLevel(secondaryLevel), tertiaryLevel(tertiaryLevel) {}
    QString Name() const override { return "equipment_merged"; }
    Task<AnalyticsParameters> GenerateParams() override;

    Equipment mergedEquipment;
    // Of the two items used up, only the levels are reported, so the items themselves are not
    // kept.
    int secondaryLevel;
    int tertiaryLevel;
};

struct AnalyticsEventHighTierMerge : AnalyticsEvent {
    AnalyticsEventHighTierMerge(const Equipment& main, const Equipment& secondary, const Equipment& tertiary,
                                int cumulativeMerges)
        : items{{"1st", main}, {"2nd", secondary}, {"3rd", tertiary}}, cumulativeMerges(cumulativeMerges) {}
    QString Name() const override { return "equipment_merged_hightier"; }
    Task<AnalyticsParameters> GenerateParams() override;

    // The label becomes the prefix of the item's parameter names, and the order of the pairs is
    // the order in which the parameters are added.
    std::vector<std::pair<QString, Equipment>> items;
    // The running total is supplied by the sender; nothing is counted here.
    int cumulativeMerges;
};

struct AnalyticsEventMergeAll : AnalyticsEvent {
    // Taken by value and moved on, so a caller that is done with the result can hand it over
    // without copying its list.
    explicit AnalyticsEventMergeAll(BatchMergeResult mergeResult) : mergeResult(std::move(mergeResult)) {}
    QString Name() const override { return "equipment_merge_all"; }
    Task<AnalyticsParameters> GenerateParams() override;

    BatchMergeResult mergeResult;
};

struct AnalyticsEventEquipmentRecycled : AnalyticsEvent {
    QString Name() const override { return "equipment_recycle"; }
};

struct AnalyticsEventInventoryOpened : AnalyticsEvent {
    explicit AnalyticsEventInventoryOpened(int equipmentQuantity) : equipmentQuantity(equipmentQuantity) {}
    QString Name() const override { return "inventory_opened"; }
    Task<AnalyticsParameters> GenerateParams() override;

    int equipmentQuantity;
};

struct AnalyticsEventWearPopupOpened : AnalyticsEvent {
    QString Name() const override { return "wear_popup_opened"; }
};

struct AnalyticsEventFirstEquipmentEnhance : OneTimeAnalyticsEvent {
    QString Name() const override { return "first_equipment_enhance"; }
    QString PersistentDataKey() const override { return "AnalyticsEvent_FirstEquipmentEnhance_Key"; }
};

struct AnalyticsEventFirstEquipmentEquipped : OneTimeAnalyticsEvent {
    QString Name() const override { return "first_equipment_equipped"; }
    // The ending differs from the neighbours' keys. Bringing it into line would change the key
    // under which the event is remembered.
    QString PersistentDataKey() const override { return "AnalyticsEvent_FirstEquipmentEquipped_EquipCounterKey"; }
};

struct AnalyticsEventFirstEquipmentMerge : OneTimeAnalyticsEvent {
    QString Name() const override { return "first_equipment_merge"; }
    QString PersistentDataKey() const override { return "AnalyticsEvent_FirstEquipmentMerge_Key"; }
};

struct AnalyticsEventFirstEquipmentRecycle : OneTimeAnalyticsEvent {
    QString Name() const override { return "first_equipment_recycle"; }
    QString PersistentDataKey() const override { return "AnalyticsEvent_FirstEquipmentRecycle_Key"; }
};

// The first run that starts with anything worn.
struct AnalyticsEventFirstEquippedRun : OneTimeAnalyticsEvent {
    QString Name() const override { return "first_equipped_run"; }
    QString PersistentDataKey() const override { return "FirstEquippedRun"; }
    // Adds a condition of its own to the one-time rule: the selected hero must be wearing
    // something.
    Task<bool> ShouldSendNonPersistenceCheck() override;
    Task<AnalyticsParameters> GenerateParams() override;
};

}  // namespace vellmoor
