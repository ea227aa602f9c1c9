#include "core/game_services.h"
#include "economy/i_credits.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "inventory/inventory_tables.h"
#include "playtest/gallery.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "storage/i_database_service.h"
#include "support/equipment.h"

namespace vellmoor {
namespace {

using enum EquipmentEnum;
using enum EquipmentTier;

// An item at the top of its tier, or at level 1.
Ref<Equipment> Earn(EquipmentEnum id, EquipmentTier tier, bool toTheCap = false) {
    const Ref<Equipment> item = EarnItem(id, 1, tier);
    if (toTheCap)
        Get<IInventoryService>()->UpgradeEquipment(item, Get<IInventoryService>()->GetCurrentMaxLevel(*item) - 1);
    return item;
}

// From the campaign screen, as a player goes there.
void OpenInventory(GameHarness& game) {
    game.OpenCampaign();
    game.Tap("inventoryTab");
    game.RunUntil([&] { return game.CanTap("sortButton"); }, "the inventory screen");
    game.Advance(0.5);
}

}  // namespace

GALLERY_SHOT("inventory-empty") {
    OpenInventory(game);
}

GALLERY_SHOT("inventory") {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1240, "gallery");
    for (int i = 0; i < 3; ++i) Earn(Iron_Helm, Worn);
    Earn(Fox_s_Knuckles, Normal);
    Earn(Cat_Witch_s_Hat, Good);
    Earn(Soldier_s_Breastplate, Perfect);
    Earn(Knight_s_Helm, Good);
    game.Await(Get<IInventoryService>()->WearEquipment(Earn(Rookie_s_Armor, Normal)));
    game.Await(Get<IInventoryService>()->WearEquipment(Earn(Iron_Knuckles, Good)));
    // An item of a later version of the game, which this one does not know.
    game.IgnoreErrors("no longer exists");
    GameDatabase()->InsertData(EquipmentDao{
        .GUID = 4242, .Id = EquipmentEnum{9999}, .GotDate = QDateTime(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC)});
    OpenInventory(game);
}

// The help button's guide, which has every page of the introduction and more.
GALLERY_SHOT("inventory-help") {
    Earn(Iron_Helm, Worn);
    OpenInventory(game);
    game.Tap("helpButton");
    game.RunUntil([&] { return game.CanTap("nextButton"); }, "the guide");
    for (int page = 0; page < 3; ++page) game.Tap("nextButton");
    game.Advance(1);
}

GALLERY_SHOT("inventory-introduction") {
    Earn(Iron_Helm, Worn);
    game.OpenCampaign();
    game.Await(Get<ITutorialService>()->ResetSeen(TutorialKey::InventoryIntroduction));
    game.Tap("inventoryTab");
    game.Advance(2);
}

// Every item of the catalogue at the top tier and level: the longest list and the largest numbers.
GALLERY_SHOT("inventory-full") {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 9999999, "gallery");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 99999, "gallery");
    const auto inventory = Get<IInventoryService>();
    for (const auto& row : inventory->GetEquipmentLibrary()->LibraryEntries) Earn(row.EquipmentEntry, Heroic, true);
    for (const EquipmentEnum id : {Dark_Knight_s_Helm, Dark_Knight_s_Armor, Dark_Knight_s_Boots})
        game.Await(inventory->WearEquipment(Earn(id, Heroic, true)));
    OpenInventory(game);
    GalleryShot::SavePage(game, "top");
    game.Tap("emblemToggle");
    game.Tap("sortButton");
    game.Advance(0.5);
    GalleryShot::SavePage(game, "emblems");
    game.Drag("EquipmentsList", {270, 200});
    game.Advance(1);
    GalleryShot::SavePage(game, "scrolled");
}

}  // namespace vellmoor
