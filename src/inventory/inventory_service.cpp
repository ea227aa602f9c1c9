/*
 * Keeps the player's items and the heroes' worn slots in the database and builds Equipment objects
 * from stored rows and catalogue entries. Create must be awaited before use, because Setup loads
 * the catalogue that the reads depend on. A read loads the entries of its rows first and then
 * passes each row to ItemOf, which gives null for one that it cannot accept. Writes raise
 * revision_, and the cached worn and recommended items count only while their own revision equals
 * it, so they are read again when next asked for.
 */
#include "inventory/inventory_service.h"

#include "analytics/i_cumulative_tracker_service.h"
#include "content/archives/bundle_resources.h"
#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "inventory/equipment_analytics.h"
#include "inventory/equipment_events.h"
#include "inventory/equipment_library.h"
#include "inventory/inventory_sorting.h"
#include "platform/async/time.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"

namespace vellmoor {
namespace {

// Setup makes an inventory row for each hero listed here, and only their items are counted when
// earned. A further hero would also need a letter of its own in RegisterEarnedItem, where everyone
// but the Swordsman gets "o".
constexpr Character kHeroes[] = {Character::Swordsman, Character::Witch};

// Counts the heroes' plain and special items that the player has ever received.
void RegisterEarnedItem(const Ref<Equipment>& item) {
    const EquipmentEntry& entry = *item->Entry;
    // The item must have exactly one flag, so a special item that carries a second flag is not
    // counted.
    const bool isCounted =
        entry.Flags.size() == 1 && (entry.Has(EquipmentFlags::Average) || entry.Has(EquipmentFlags::Special));
    if (!isCounted || std::ranges::count(kHeroes, entry.Owner) == 0) return;
    // A Witch's special item of tier Perfect counts under "cmltv_o_eqp_s_perfect". Changing the
    // pattern would start the counts again under new keys.
    const QString key = QString("cmltv_%1_eqp_%2_%3")
                            .arg(entry.Owner == Character::Swordsman ? "l" : "o",
                                 entry.Has(EquipmentFlags::Special) ? "s" : "a", EnumName(item->Tier).toLower());
    Get<ICumulativeTrackerService>()->IncrementTrackedValue(key, 1);
}

}  // namespace

Task<Ref<InventoryService>> InventoryService::Create() {
    auto service = std::make_shared<InventoryService>();
    co_await service->Setup();
    co_return service;
}

Task<> InventoryService::Setup() {
    for (const Character hero : kHeroes) {
        // Makes sure that the hero has a row, since ChangeSlot later writes only a single column
        // of it.
        if (!co_await InventoryDao::GetInventoryByCharacter(hero)) GameDatabase()->InsertData(InventoryDao{.Id = hero});
    }
    equipLibrary_ = co_await BundleResources::LoadAssetAsync<EquipmentLibrary>(EquipmentLibrary::kArchive,
                                                                               EquipmentLibrary::kAssetName);
    if (!equipLibrary_) throw Error("The equipment library cannot be loaded");
    co_await equipLibrary_->LoadAssetDependencies();

    const std::vector<EquipmentDao> rows = co_await EquipmentDao::GetEquipmentData();
    // Every stored GUID is taken, even one whose item ItemOf will reject, because such rows stay
    // in the save.
    for (const EquipmentDao& row : rows) guids_.insert(row.GUID);
    co_await LoadEntriesOf(rows);
    for (const Character hero : kHeroes) co_await UpdateRecommendedItemsCacheForCharacter(hero);
    OnEarnEquipment.Subscribe(this, RegisterEarnedItem);
}

Character InventoryService::SelectedCharacter() {
    return Get<IProgressionManager>()->GetSelectedCharacter();
}

int InventoryService::NewGuid() {
    while (true) {
        const auto guid = static_cast<int>(Rng::Independent().Next());
        // Zero stands for an empty slot, so it is never given out. The insert both tests and
        // reserves the number, so two items made before either row is written cannot share one.
        if (guid != 0 && guids_.insert(guid).second) return guid;
    }
}

void InventoryService::Store(const Equipment& item) {
    GameDatabase()->InsertData(EquipmentDao::GetEquipmentDao(item));
    InvalidateAllCaches();
}

Task<> InventoryService::LoadEntriesOf(const std::vector<EquipmentDao>& rows) const {
    std::vector<EquipmentEnum> ids;
    ids.reserve(rows.size());
    for (const EquipmentDao& row : rows) ids.push_back(row.Id);
    return equipLibrary_->LoadEquipmentEntries(ids);
}

// A tier that the set has no bonuses for would break every view of the item, and a level above its tier's cap
// every price.
Ref<Equipment> InventoryService::ItemOf(const EquipmentDao& row) {
    if (auto entry = equipLibrary_->GetLoadedEquipmentEntry(row.Id)) {
        const auto tier = static_cast<int>(row.Tier);
        // The range is tested before the cast to an unsigned type, where a negative tier would
        // become huge. The lowest tier needs no bonus: a set with four bonuses accepts tier 4 but
        // not tier 5.
        const bool isTierPossible = tier >= 0 && tier <= static_cast<int>(GetMaxTier()) &&
                                    (!entry->Set || static_cast<std::size_t>(tier) <= entry->Set->bonusList.size());
        Ref<Equipment> item = Equipment::CreateFromDao(row, std::move(entry));
        // The tier comes first, so the level cap is never asked for an item with an impossible
        // tier.
        if (isTierPossible && row.Level >= 1 && row.Level <= GetCurrentMaxLevel(*item)) return item;
        if (reportedGuids_.insert(row.GUID).second) {
            LogError(LoggerTags::Equipments, QString("The save holds an item that no play can make: %1 (%2) at tier %3 "
                                                     "and level %4; it is shown as unknown")
                                                 .arg(EnumName(row.Id))
                                                 .arg(row.GUID)
                                                 .arg(tier)
                                                 .arg(row.Level));
        }
        return nullptr;
    }
    // Reported by id here but by GUID above: ten items of one vanished kind make one line, while
    // each impossible tier or level is a case of its own.
    if (reportedIds_.insert(row.Id).second) {
        LogError(LoggerTags::Equipments, "The save holds an item that no longer exists: " + EnumName(row.Id));
    }
    return nullptr;
}

// Null can mean an empty slot, a GUID without a row or a row that ItemOf rejects; the worn slots
// treat all three as empty.
Task<Ref<Equipment>> InventoryService::CreateEquipmentFromPersistedData(int guid) {
    if (guid == 0) co_return nullptr;
    const std::optional<EquipmentDao> row = co_await EquipmentDao::GetEquipment(guid);
    if (!row) co_return nullptr;
    co_await equipLibrary_->LoadEquipmentEntries({row->Id});
    co_return ItemOf(*row);
}

void InventoryService::EarnEquipment(Ref<const EquipmentEntry> equipEntry, EquipmentTier tier) {
    if (!equipEntry) throw Error("Cannot earn an item that the catalogue does not have");
    LogInfo(LoggerTags::Equipments, "Earning " + equipEntry->Name() + ".");
    // A special item is always Perfect, whatever tier the caller asked for.
    if (equipEntry->Has(EquipmentFlags::Special)) tier = EquipmentTier::Perfect;
    const auto item =
        Equipment::CreateFromDao({.GUID = NewGuid(), .Tier = tier, .GotDate = Time::UtcNow()}, equipEntry);
    // The row is not written yet and revision_ has not moved, so listeners should use the item
    // they are given rather than look it up.
    OnEarnEquipment(item);
    LogInfo(LoggerTags::Equipments, "Adding " + equipEntry->Name() + " to persistence.");
    Store(*item);
}

Task<EquipmentList> InventoryService::LoadAndGetEquipments(Character character) {
    EquipmentList items;
    const std::vector<EquipmentDao> rows = co_await EquipmentDao::GetEquipmentData();
    co_await LoadEntriesOf(rows);
    for (const EquipmentDao& row : rows) {
        Ref<Equipment> item = ItemOf(row);
        // None asks for every item that ItemOf accepts; a hero gets only the items whose owner he
        // or she is.
        if (item && (character == Character::None || item->Entry->Owner == character)) items.push_back(std::move(item));
    }
    co_return items;
}

Task<EquipmentList> InventoryService::LoadAndGetEveryEquipment() {
    EquipmentList items;
    EquipmentList unknown;
    const std::vector<EquipmentDao> rows = co_await EquipmentDao::GetEquipmentData();
    co_await LoadEntriesOf(rows);
    for (const EquipmentDao& row : rows) {
        if (Ref<Equipment> item = ItemOf(row)) {
            items.push_back(std::move(item));
            continue;
        }
        // An entry that holds only the id.
        auto entry = std::make_shared<EquipmentEntry>();
        entry->Id = row.Id;
        unknown.push_back(Equipment::CreateFromDao(row, std::move(entry)));
    }
    // Unknown items follow all known ones, and each group keeps the order of its rows.
    std::ranges::move(unknown, std::back_inserter(items));
    co_return items;
}

void InventoryService::SetEquipmentAsSeen(Ref<Equipment> equipment) {
    equipment->AlreadySeen = true;
    MarkCachedCopiesSeen({equipment->GUID});
    // Only this column: the object may be older than an upgrade or a merge, which its whole row would undo.
    UpdateColumn<EquipmentDao>("GUID", equipment->GUID, "AlreadySeen", true);
}

void InventoryService::SetEquipmentsAsSeen(const EquipmentList& equipments) {
    std::vector<int> guids;
    for (const Ref<Equipment>& item : equipments) {
        item->AlreadySeen = true;
        guids.push_back(item->GUID);
    }
    // Has to come before SetSeen, which takes the list away.
    MarkCachedCopiesSeen(guids);
    EquipmentDao::SetSeen(std::move(guids));
}

// The worn and recommended items are kept as copies of their own. Left unseen, a worn item would keep its badge in
// its slot, and an upgrade made from its popup would write the whole row, and the item new again, back to the save.
// A copy still being read may have been read before the flag: the caches are read again on the next question.
void InventoryService::MarkCachedCopiesSeen(const std::vector<int>& guids) {
    InvalidateAllCaches();
    for (auto* caches : {&equippedItemsCache_, &recommendedItemsCache_}) {
        for (auto& [hero, cache] : *caches) {
            // The list holds shared pointers, so the flag lands on the cached objects themselves.
            // An empty slot gives null.
            for (const Ref<Equipment>& item : cache.items.ToList()) {
                if (item && std::ranges::find(guids, item->GUID) != guids.end()) item->AlreadySeen = true;
            }
        }
    }
}

Task<EquippedEquipments> InventoryService::GetEquippedEquipments(Hero character) {
    const Character hero = character ? *character : SelectedCharacter();
    // Taken before the reads. If they start at revision 7 and a change makes it 8 meanwhile, the
    // result is stored under 7 and the next call reads again.
    const int revision = revision_;
    // A hero not asked for before gets a new cache at revision -1, which cannot match a counter
    // that starts at 0.
    if (equippedItemsCache_[hero].revision == revision) co_return equippedItemsCache_[hero].items;

    const InventoryDao row = (co_await InventoryDao::GetInventoryByCharacter(hero)).value_or(InventoryDao());
    const auto attack = CreateEquipmentFromPersistedData(row.GlovesSlotEquipment);
    const auto defense = CreateEquipmentFromPersistedData(row.HelmetSlotEquipment);
    const auto health = CreateEquipmentFromPersistedData(row.ArmorSlotEquipment);
    const EquippedEquipments worn{co_await attack, co_await defense, co_await health};
    equippedItemsCache_[hero] = {worn, revision};
    co_return worn;
}

Task<Ref<Equipment>> InventoryService::GetEquippedEquipmentBySlot(AttributeType equipType, Hero character) {
    co_return (co_await GetEquippedEquipments(character)).GetEquipment(equipType);
}

// Looks only at the selected hero's slot for the item's attribute, so an item worn by the other
// hero alone gives false.
Task<bool> InventoryService::IsItemEquipped(Ref<Equipment> equipment) {
    co_return equipment->Equals(co_await GetEquippedEquipmentBySlot(equipment->Entry->AttributeType, std::nullopt));
}

Task<std::optional<InventoryDao>> InventoryService::GetInventoryDataForCurrentCharacter() {
    return InventoryDao::GetInventoryByCharacter(SelectedCharacter());
}

// Read and write are queued together and only the one column is written, so overlapping changes cannot undo each other.
Task<int> InventoryService::ChangeSlot(AttributeType attribute, int guid) {
    const auto before = GetInventoryDataForCurrentCharacter();
    InventoryDao::SetSlot(SelectedCharacter(), attribute, guid);
    // Raised before the wait below, so that a question asked meanwhile is not answered from the
    // old slots.
    InvalidateAllCaches();
    co_return (co_await before).value_or(InventoryDao()).Slot(attribute);
}

Task<> InventoryService::WearEquipment(Ref<Equipment> desiredEquipment) {
    const int removed = co_await ChangeSlot(desiredEquipment->Entry->AttributeType, desiredEquipment->GUID);
    co_await SendAnalytics<AnalyticsEventFirstEquipmentEquipped>();
    EquipmentAnalytics::LogEquipmentEquipped(co_await CreateEquipmentFromPersistedData(removed), desiredEquipment);
    // Comes after the slot is written and the caches are stale, because listeners such as the
    // inventory screen read the worn items again at once.
    OnWearEquipment({removed, desiredEquipment});
}

Task<> InventoryService::UnwearEquipment(Ref<Equipment> equipment) {
    const int removed = co_await ChangeSlot(equipment->Entry->AttributeType, 0);
    OnWearEquipment({removed, nullptr});
}

Task<> InventoryService::UnwearAllSlots() {
    for (const AttributeType attribute : EnumValues<AttributeType>()) {
        const int removed = co_await ChangeSlot(attribute, 0);
        // Sent for each attribute, even when the slot was empty; listeners then get GUID 0 and no
        // item.
        OnWearEquipment({removed, nullptr});
    }
}

Task<Ref<Equipment>> InventoryService::GetRecommendedItem(AttributeType attribute, Hero character) {
    const Character hero = character ? *character : SelectedCharacter();
    if (recommendedItemsCache_[hero].revision != revision_) co_await UpdateRecommendedItemsCacheForCharacter(hero);
    co_return recommendedItemsCache_[hero].items.GetEquipment(attribute);
}

// Changes the cache without touching its revision, so the item stands only until the next
// inventory change has the recommendations worked out again.
void InventoryService::SetRecommendedItem(Character character, AttributeType attribute,
                                          Ref<Equipment> recommendedItem) {
    recommendedItemsCache_[character].items.Slot(attribute) = std::move(recommendedItem);
    OnExternalItemNotificationCriteriumUpdated();
}

// The worn item wins a tie. Listeners hear of the result only once it is complete, since they ask for it at once.
Task<> InventoryService::UpdateRecommendedItemsCacheForCharacter(Character character) {
    const int revision = revision_;
    const EquippedEquipments worn = co_await GetEquippedEquipments(character);
    EquippedEquipments best = worn;
    for (const Ref<Equipment>& item : co_await LoadAndGetEquipments(character)) {
        // A reference into best, so each item meets the best one so far. If items ranking 10, 12
        // and 11 meet a worn 10, the first loses the tie, the second takes the slot and the third
        // leaves it.
        Ref<Equipment>& candidate = best.Slot(item->Entry->AttributeType);
        if (InventorySorting::IsBetterThan(*item, candidate, EquipmentSorting::Recommended)) candidate = item;
    }
    recommendedItemsCache_[character] = {best, revision};
    // Compares pointers. That works because best began as a copy of worn, so a slot where nothing
    // better was found still holds the same object.
    if (best.ToList() != worn.ToList()) OnExternalItemNotificationCriteriumUpdated();
}

}  // namespace vellmoor
