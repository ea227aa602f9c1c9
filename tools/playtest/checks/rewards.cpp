/*
 * Checks what the game pays out: currencies, chest rewards, adventure point counters, and the
 * boxes that equipment is drawn from. The first check looks at each record by itself. The second
 * gathers the pity counter ids and the equipment entries from the whole content, then holds the
 * groups and items of each box against them, so both lookups have to be complete before the first
 * box is read.
 */
#include "economy/credits_wallet.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/gacha/gacha_service.h"
#include "economy/rewards/generic_reward.h"
#include "inventory/equipment.h"
#include "playtest/content_check.h"
#include "run/adventure_points/adventure_points_config.h"

namespace vellmoor {

CONTENT_CHECK("wallet and rewards") {
    for (const auto& [address, config] : content.All<CreditConfig>()) {
        for (const CreditConfigEntry& entry : config->Credits) {
            content.Require(ParseEnum<Credits>(entry.Name).has_value(), address, entry.Name + " is no credit");
        }
    }
    for (const auto& [address, reward] : content.All<CurrencyReward>()) {
        const Credits credit = reward->CreditReward;
        // SoftCurrency is tested apart, and the rest is a range over the enum's order from
        // HardCurrency to RareChestKey. A credit added between those two would pass here without
        // further change.
        content.Require(
            credit == Credits::SoftCurrency || (credit >= Credits::HardCurrency && credit <= Credits::RareChestKey),
            address, "CreditReward cannot be paid as a currency");
    }
    for (const auto& [address, reward] : content.All<ChestReward>())
        content.Require(!!reward->Provider, address, "has no Provider");
    for (const auto& [address, counter] : content.All<AdventurePointsConfig>()) {
        content.Require(!!counter->GenericReward, address, "has no GenericReward");
        // What a won battle's counters pay is written in one transaction, which a chest's draw cannot join.
        content.Require(!std::dynamic_pointer_cast<ChestReward>(counter->GenericReward), address,
                        "pays a chest, which a won battle cannot grant");
        for (int world = 1; world <= 6; ++world) {
            content.Require(counter->GetWorldPointsInfo(world).has_value(), address,
                            QString("WorldPointsInfos lacks world %1").arg(world));
        }
        // A target of 0 would be reached again and again without end.
        for (const WorldPointsInfo& info : counter->WorldPointsInfos) {
            const QString where = QString("%1, world %2").arg(address).arg(info.WorldId);
            content.Require(info.TargetPointsToEarnReward > 0, where, "TargetPointsToEarnReward is not positive");
            content.Require(info.RewardAmountMin <= info.RewardAmountMax, where, "RewardAmountMin is above the max");
        }
    }
}

CONTENT_CHECK("chests") {
    QStringList counters;
    for (const auto& [address, config] : content.All<PityCountersConfig>()) {
        for (const PityCounterData& counter : config->PityCounterDatas) counters << counter.PityCounterId;
    }
    std::map<EquipmentEnum, Ref<EquipmentEntry>> catalogue;
    for (const auto& [address, item] : content.All<EquipmentEntry>()) catalogue[item->Id] = item;

    for (const auto& [address, box] : content.All<GachaBoxConfig>()) {
        content.RequireText(box->BoxName, address);
        for (const auto& group : box->ResultGroups) {
            const auto tiered = std::dynamic_pointer_cast<TieredGachaResultGroup>(group);
            // A group that is not tiered gets -1, which fails the range test below, so one message
            // covers both cases.
            const int tier = tiered ? tiered->ResultsTier : -1;
            const QString where = address + ", " + group->Name();
            content.Require(tier >= 0 && tier <= static_cast<int>(EquipmentTier::Heroic), where,
                            "ResultsTier is no tier");
            content.Require(!group->ResultEntries.empty(), where, "has no items");
            for (const QString& id : group->SelectionPityCounterIds + group->ResetPityCounterIds) {
                content.Require(counters.contains(id), where, id + " is not in PityCountersConfig");
            }
            for (const QString& id : group->SelectionPityCounterIds) {
                // Each counter that selects a group must also be reset by it, but not the other
                // way round: a group may reset more counters than it is selected by.
                content.Require(group->ResetPityCounterIds.contains(id), where, "does not reset its counter " + id);
            }
            for (const auto& entry : group->ResultEntries) {
                const auto equipment = std::dynamic_pointer_cast<EquipmentGachaEntry>(entry);
                // Indexing with an unknown item adds a null entry to the map, so an unknown item
                // and an entry that is no equipment both end as null and fail the next test.
                const auto item = equipment ? catalogue[equipment->EquipmentToBeEarned] : nullptr;
                content.Require(!!item, where, entry->Name() + " is not in the catalogue");
                // A null item passes, since it has been reported already and must not be
                // dereferenced. An item flagged Special passes only in a group of the Perfect
                // tier.
                content.Require(
                    !item || !item->Has(EquipmentFlags::Special) || tier == static_cast<int>(EquipmentTier::Perfect),
                    where, entry->Name() + " is always earned at tier 3");
            }
        }
    }
}

}  // namespace vellmoor
