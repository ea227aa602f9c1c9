/*
 * Describes worn equipment and its emblems as short texts and sends the event for a change of
 * equipment. The worn items are read from the inventory service, their emblems are tallied into
 * levels, and the tally is then written out for the whole outfit or for one item. The event
 * compares two outfits: the present one as read, and the previous one rebuilt from it. It must
 * therefore be logged after the change has been made.
 */
#include "inventory/equipment_analytics.h"

#include "analytics/analytics_event.h"
#include "core/constants/analytics_constants.h"
#include "core/constants/analytics_names.h"
#include "core/game_services.h"
#include "inventory/i_inventory_service.h"
#include "platform/text/format.h"

namespace vellmoor::EquipmentAnalytics {
namespace {

const QString kNone = "none";

// How often each emblem is granted, in the order in which the emblems first occur.
class EmblemLevels {
public:
    EmblemLevels() = default;
    // Each grant adds one level up to the maximum, across all worn items. If one item grants
    // emblems 5 and 17 and another grants 5, the tally is 5 at level 2, then 17 at level 1. Empty
    // slots are null and are skipped.
    explicit EmblemLevels(const EquipmentList& worn) {
        for (const Ref<Equipment>& item : worn) {
            if (!item) continue;
            for (const EmblemType emblem : item->GetEmblems()) {
                Set(emblem, std::min(levels_[emblem] + 1, EquipmentConstants::MaxEmblemLevel));
            }
        }
    }

    void Set(EmblemType emblem, int level) {
        // The order list is searched, not the map: the constructor's levels_[emblem] has already
        // put the key into the map by now. Setting an emblem again changes its level but not its
        // place.
        if (std::ranges::count(order_, emblem) == 0) order_.push_back(emblem);
        levels_[emblem] = level;
    }

    int Count() const { return static_cast<int>(order_.size()); }
    QString Text() const { return order_.empty() ? kNone : TextOf(order_); }
    // Lists what the whole set can grant, including emblems of tiers not yet reached. Those that
    // no worn item grants appear with level 0.
    QString TextOfItem(const Ref<Equipment>& item) const {
        return item ? TextOf(item->Entry->Set->GetAllEmblems()) : kNone;
    }

private:
    QString TextOf(const std::vector<EmblemType>& emblems) const {
        QStringList texts;
        for (const EmblemType emblem : emblems) texts << GetEmblemTextValue(emblem, levels_.value(emblem));
        return texts.isEmpty() ? "" : texts.join('_');
    }

    std::vector<EmblemType> order_;
    QMap<EmblemType, int> levels_;
};

Task<EquippedEquipments> Worn() {
    return Get<IInventoryService>()->GetEquippedEquipments();
}

// Adds the same four parameters with or without an item, so the event keeps its shape. An empty
// slot is sent as id 00000, level 00, tier 0 and stats 0000.
void AddItem(AnalyticsParameters& parameters, const QString& prefix, const Ref<Equipment>& item) {
    parameters.push_back({prefix + "id", IdFormat(item ? item->Entry->Id : EquipmentEnum{})});
    parameters.push_back({prefix + "level", LevelFormat(item ? item->Level : 0)});
    parameters.push_back({prefix + "tier", TierFormat(item ? item->Tier : EquipmentTier{})});
    parameters.push_back({prefix + "stats", Format("{0:0000}", item ? item->GetPower() : 0)});
}

}  // namespace

QString GetChestRarityName(EquipmentFlags flags) {
    // The flags are treated as bits here, so one value may carry several. Average is tested first
    // and wins when both are set.
    const auto has = [flags](EquipmentFlags flag) { return static_cast<int>(flags) & static_cast<int>(flag); };
    if (has(EquipmentFlags::Average)) return AnalyticsConstants::RewardGained::RarityAverage;
    if (has(EquipmentFlags::Special)) return AnalyticsConstants::RewardGained::RaritySpecial;
    throw Error("flags is out of range: " + EnumName(flags));
}

QString GetEquipType(AttributeType attribute) {
    using enum AttributeType;
    using namespace AnalyticsConstants::EquipmentEquipped;
    return AnalyticsNameIn({{Attack, AttackEquip}, {Defense, DefenseEquip}, {Health, HpEquip}}, attribute, "attribute");
}

QString IdFormat(EquipmentEnum id) {
    return Format("{0:00000}", static_cast<int>(id));
}

QString TierFormat(EquipmentTier tier) {
    return QString::number(static_cast<int>(tier));
}

QString LevelFormat(int level) {
    return Format("{0:00}", level);
}

QString EquipInfoTextValue(EquipmentEnum id, EquipmentTier tier, int level) {
    return IdFormat(id) + '_' + TierFormat(tier) + '_' + LevelFormat(level);
}

QString EquipInfoTextValue(const Equipment& item) {
    return EquipInfoTextValue(item.Entry->Id, item.Tier, item.Level);
}

Task<QString> GetStatTextValue(AttributeType attribute) {
    const Ref<Equipment> item = (co_await Worn()).GetEquipment(attribute);
    co_return item ? EquipInfoTextValue(*item) : kNone;
}

QString GetEmblemTextValue(EmblemType type, int level) {
    return Format("{0:00}-{1}", static_cast<int>(type), level);
}

QString GetEmblemsTextValue(const std::vector<Ref<ActiveEmblem>>& emblems) {
    EmblemLevels levels;
    for (const Ref<ActiveEmblem>& emblem : emblems) levels.Set(emblem->Type, emblem->EmblemLevel);
    return levels.Text();
}

// One read supplies both the levels and the item. The levels cover all slots, so an emblem of this
// item may owe part of its level to another.
Task<QString> GetEquipEmblemsTextValue(AttributeType attribute) {
    const EquippedEquipments worn = co_await Worn();
    co_return EmblemLevels(worn.ToList()).TextOfItem(worn.GetEquipment(attribute));
}

// Counts different emblems, not grants: an emblem granted by two items counts once.
Task<int> GetEmblemCount() {
    co_return EmblemLevels((co_await Worn()).ToList()).Count();
}

Task<> LogEquipmentEquipped(Ref<Equipment> oldItem, Ref<Equipment> newItem) {
    if (!oldItem && !newItem) co_return;
    // Either item may be missing, when a slot was empty before or is emptied now. The one that is
    // present names the slot.
    const auto slot = static_cast<std::size_t>((oldItem ? oldItem : newItem)->Entry->AttributeType);
    const EquippedEquipments worn = co_await Worn();
    const EmblemLevels levels(worn.ToList());

    EquipmentList wornBefore = worn.ToList();
    // Rebuilds the previous outfit by taking the new item out and putting the old one back. Items
    // are matched by GUID, since each read gives new objects. A missing new item matches nothing,
    // and a missing old one is skipped by the tally.
    std::erase_if(wornBefore, [&](const Ref<Equipment>& item) { return item && item->Equals(newItem); });
    wornBefore.push_back(oldItem);

    // The names must stand in the order of AttributeType, as in EquippedEquipments::Slot.
    AnalyticsParameters parameters{{"equip_type", std::array{"attack_equip", "defense_equip", "hp_equip"}.at(slot)}};
    AddItem(parameters, "equip_", newItem);
    parameters.push_back({"emblem_count", levels.Count()});
    parameters.push_back({"emblem_info", levels.Text()});
    parameters.push_back({"attack_emblem_info", levels.TextOfItem(worn.Attack)});
    parameters.push_back({"defense_emblem_info", levels.TextOfItem(worn.Defense)});
    parameters.push_back({"hp_emblem_info", levels.TextOfItem(worn.Health)});
    AddItem(parameters, "last_equip_", oldItem);
    // The old item was put at the end of the list, so its emblems may come in another order here
    // than in emblem_info.
    parameters.push_back({"last_emblem_info", EmblemLevels(wornBefore).Text()});
    co_await SendAnalytics<NamedEvent<AnalyticsConstants::EquipmentEquipped::EventName>>(std::move(parameters));
}

}  // namespace vellmoor::EquipmentAnalytics
