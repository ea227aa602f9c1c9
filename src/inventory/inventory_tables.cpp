/*
 * Reads and writes the rows of owned items and of each hero's slots. Slots refer to items by GUID
 * alone, so deleting an item leaves its GUID behind until UnequipDeletedEquipments clears it.
 * Methods that need several statements start them inside a WritesTogether scope and await them
 * after it has closed.
 */
#include "inventory/inventory_tables.h"

#include "storage/i_database_service.h"
#include "storage/writes_together.h"

namespace vellmoor {
namespace {

// In the order of AttributeType.
constexpr std::array kSlotColumns = {"GlovesSlotEquipment", "HelmetSlotEquipment", "ArmorSlotEquipment"};

}  // namespace

EquipmentDao EquipmentDao::GetEquipmentDao(const Equipment& item) {
    return {item.GUID, item.Entry->Id, item.Level, item.Tier, item.AlreadySeen, item.GotDate};
}

Task<std::vector<EquipmentDao>> EquipmentDao::GetEquipmentData() {
    return GameDatabase()->GetTable<EquipmentDao>();
}

Task<std::optional<EquipmentDao>> EquipmentDao::GetEquipment(int guid) {
    return GameDatabase()->GetObjectOrDefault<EquipmentDao>("GUID", guid);
}

Task<bool> EquipmentDao::HasEquipment() {
    // Asks for a single row, so the check does not load the whole table.
    co_return !(co_await GameDatabase()->ReadQuery<EquipmentDao>(SqlQueries::SelectOne<EquipmentDao>())).empty();
}

// MergeAllOfTier relies on the descending order to pick the item that rises. Items of equal level
// come in no promised order.
Task<std::vector<EquipmentDao>> EquipmentDao::GetEquipmentsOfTierOrderedByLevelDesc(EquipmentTier tier) {
    return GameDatabase()->ReadQuery<EquipmentDao>("SELECT * FROM EquipmentDao WHERE Tier = ? ORDER BY Level DESC",
                                                   {tier});
}

// A statement for each few hundred items, within the bound values that one statement may take, all in one request.
Task<> EquipmentDao::SetSeen(std::vector<int> guids) {
    constexpr std::size_t kGuidsAStatement = 500;
    std::vector<Task<>> updates;
    {
        const WritesTogether together;
        // 1200 GUIDs give statements of 500, 500 and 200; an empty list gives none. Each statement
        // needs as many marks as arguments.
        for (std::size_t first = 0; first < guids.size(); first += kGuidsAStatement) {
            const std::size_t count = std::min(kGuidsAStatement, guids.size() - first);
            SqlValues arguments;
            for (std::size_t index = first; index < first + count; ++index) arguments.push_back(guids[index]);
            QStringList marks(static_cast<qsizetype>(count), QStringLiteral("?"));
            updates.push_back(GameDatabase()->WriteQuery<EquipmentDao>(
                "UPDATE EquipmentDao SET AlreadySeen = 1 WHERE GUID IN (" + marks.join(',') + ')', arguments));
        }
    }
    for (Task<>& update : updates) co_await update;
}

Task<std::optional<InventoryDao>> InventoryDao::GetInventoryByCharacter(Character hero) {
    return GameDatabase()->GetObjectOrDefault<InventoryDao>("Id", hero);
}

Task<> InventoryDao::SetSlot(Character hero, AttributeType attribute, int guid) {
    // Writes one column, so the hero's other slots stay as they are. An attribute beyond the three
    // slots makes at() throw.
    return UpdateColumn<InventoryDao>("Id", hero, kSlotColumns.at(static_cast<std::size_t>(attribute)), guid);
}

Task<> InventoryDao::UnequipDeletedEquipments() {
    std::vector<Task<>> updates;
    {
        const WritesTogether together;
        for (const QString column : kSlotColumns) {
            // One arg call fills all three places of %1; a column name cannot be a bound value. A
            // GUID counts as gone when it has no row, so deletions must come first.
            updates.push_back(GameDatabase()->WriteQuery<InventoryDao>(
                QStringLiteral(
                    "UPDATE InventoryDao SET %1 = 0 WHERE %1 <> 0 AND %1 NOT IN (SELECT GUID FROM EquipmentDao)")
                    .arg(column)));
        }
    }
    for (Task<>& update : updates) co_await update;
}

// Must keep the order of kSlotColumns, which is not the order in which the row declares its
// fields.
int InventoryDao::Slot(AttributeType attribute) const {
    return std::array{GlovesSlotEquipment, HelmetSlotEquipment, ArmorSlotEquipment}.at(
        static_cast<std::size_t>(attribute));
}

}  // namespace vellmoor
