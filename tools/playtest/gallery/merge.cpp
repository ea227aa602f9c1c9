/*
 * Earns items straight into the inventory, opens the forge over them and works it by taps, as a
 * player would. The shots that need items earn them before OpenForge and keep the returned
 * references, since a tap finds an item by its GUID. Pages are saved between the steps of a merge.
 */
#include "inventory/i_inventory_service.h"
#include "inventory/views/merge_graphics.h"
#include "playtest/gallery.h"
#include "support/equipment.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

// The forge and its two results, on a save that holds the items, with the longest names and the largest numbers.
namespace vellmoor {
namespace {

using enum EquipmentEnum;
using enum EquipmentTier;

// Takes the tier before the level, the reverse of EarnItem, so that the level can be left out.
Ref<Equipment> Earn(EquipmentEnum id, EquipmentTier tier, int level = 1) {
    return EarnItem(id, level, tier);
}

// At the highest level its tier allows.
Ref<Equipment> EarnAtCap(EquipmentEnum id, EquipmentTier tier) {
    const Ref<Equipment> item = Earn(id, tier);
    const int cap = Get<IInventoryService>()->GetCurrentMaxLevel(*item);
    // The item starts at level 1, so the upgrade is given the levels still to gain: a cap of 20
    // asks for 19. A cap of 1 leaves nothing to gain.
    if (cap > 1) Get<IInventoryService>()->UpgradeEquipment(item, cap - 1);
    return item;
}

void OpenForge(GameHarness& game) {
    game.OpenMainMenu();
    MergeGraphics::Open();
    game.RunUntil([] { return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::MergeScene; },
                  "the forge");
    // The screen's name alone does not tell that the items are in place, so this also waits for
    // the newest view to be set up. The check for an empty list has to come before back().
    game.RunUntil(
        [&] {
            const auto shown = game.FindAll<MergeGraphics>();
            return !shown.empty() && shown.back()->IsSetup();
        },
        "the forge's items");
    game.Advance(1);
}

// The GUID tells apart copies of the same item and tier, such as the three drawers of
// merge-screen.
void Tap(GameHarness& game, const Ref<Equipment>& item) {
    game.Tap(QStringLiteral("item%1").arg(item->GUID));
}

// Needs the forge open and at least one pick: with none, the same button leads to the merge-all
// popup instead. The first pick becomes the main item. The result stays open, so the caller has to
// close it before merging again.
void Merge(GameHarness& game, const EquipmentList& picks) {
    for (const auto& item : picks) Tap(game, item);
    game.Tap("mergeButton");
    game.RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::MergeResultPopup); }, "the result");
    game.Advance(3);
}

}  // namespace

GALLERY_SHOT("merge-screen") {
    const auto drawers = EquipmentList{EarnAtCap(Knight_s_Underwear, Good), Earn(Knight_s_Underwear, Good, 7),
                                       Earn(Knight_s_Underwear, Good, 3)};
    for (int i = 0; i < 3; ++i) Earn(Rookie_s_Knuckles, Worn, 2 + i);
    for (const auto id : {Iron_Helm, Scavenger_s_Astrolabe, Beachy_s_Grass_Skirt, Rookie_s_Armor})
        EarnAtCap(id, Legendary);
    EarnAtCap(Knight_s_Underwear, Heroic);
    OpenForge(game);
    GalleryShot::SavePage(game, "nothing-picked");

    // The level 3 copy goes in as the main item, then the capped one and the level 7 one.
    Tap(game, drawers[2]);
    game.Advance(1);
    GalleryShot::SavePage(game, "main-picked");
    Tap(game, drawers[0]);
    Tap(game, drawers[1]);
    game.Advance(1);
    GalleryShot::SavePage(game, "complete");
}

GALLERY_SHOT("merge-screen-empty") {
    OpenForge(game);
}

GALLERY_SHOT("merge-screen-chaotic") {
    const auto fang = EarnAtCap(Star_Eater_s_Fang, Perfect);
    Earn(Star_Eater_s_Horns, Perfect, 4);
    OpenForge(game);
    Tap(game, fang);
    game.Advance(1);
}

// Reached as the player reaches it: three picks and the merge button, over the forge.
GALLERY_SHOT("merge-result-popup") {
    const auto toLegendary = EquipmentList{EarnAtCap(Knight_s_Underwear, Perfect),
                                           EarnAtCap(Rookie_s_Knuckles, Perfect), EarnAtCap(Iron_Knuckles, Perfect)};
    const auto toHeroic = EquipmentList{EarnAtCap(Knight_s_Underwear, Legendary),
                                        Earn(Knight_s_Underwear, Legendary, 20), Earn(Rookie_s_Knuckles, Legendary)};
    OpenForge(game);
    Merge(game, toLegendary);
    GalleryShot::SavePage(game, "stat");
    // Closes the first result, so that the second merge can tap items in the forge again.
    game.Back();
    game.Advance(1);
    Merge(game, toHeroic);
    GalleryShot::SavePage(game, "emblem");
}

GALLERY_SHOT("merge-all-popup") {
    for (int i = 0; i < 9; ++i) Earn(Knight_s_Underwear, Worn, 1 + i);
    OpenForge(game);
    game.Tap("mergeButton");
    game.RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::MergeAllResultPopup); }, "merge-all");
    game.Advance(3);
}

}  // namespace vellmoor
