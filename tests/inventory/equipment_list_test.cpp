/*
 * Tests the scrolling item list, in which every entry has a light shell and a pool of thirty tiles
 * moves to the shells near the visible part. The fixture shows a list for one hero, sets the flags
 * that decide what is listed or locked, and records taps. The tests follow tiles by their
 * addresses to tell reuse from new creation. Others cover worn and blocked items, the rules for
 * merging, and the star animation of a single tile.
 */
#include "inventory/i_inventory_service.h"
#include "inventory/inventory_tables.h"
#include "inventory/views/equipment_list_screen_graphics.h"
#include "inventory/views/item_frame_modules.h"
#include "storage/i_database_service.h"
#include "support/equipment.h"
#include "support/game_test.h"

namespace vellmoor {
namespace {

using enum EquipmentEnum;
using enum VisibilityEnvironmentFlag;

// An id that the catalogue does not have.
constexpr EquipmentEnum kLost{9999};

InventoryEquipmentCache Entry(Ref<Equipment> item, bool isEquipped = false) {
    return {.Equipment = std::move(item), .IsEquipped = isEquipped};
}

class ItemList : public GameTest {
protected:
    // Booting in the constructor has the game ready before a test body earns its first item.
    ItemList() { Boot(); }

    // 472 px of list in sight: four rows of tiles and a bit.
    EquipmentsScrollDisplayerGraphics& Show(const InventorySorting::List& entries,
                                            std::map<VisibilityEnvironmentFlag, bool> flags = {}) {
        // A further call to Show replaces the list, so references and tiles taken from the earlier
        // one must not be used after it.
        list_ = LoadQml<EquipmentsScrollDisplayerGraphics>("EquipmentsScrollDisplayer { width: 500; height: 480 }");
        environment_ = std::make_shared<ItemFrameVisibilityEnvironment>();
        // The flags are set before Display, so the first layout already follows them.
        for (const auto& [flag, value] : flags) environment_->SetFlag(flag, value);
        list_->Display(
            entries, [this](const InventoryEquipmentCache& entry) { tapped_.push_back(entry.Equipment); }, environment_,
            hero_);
        // One step lets the layout settle before a test looks at shells and positions.
        Step();
        return *list_;
    }

    // Tiles come in the order of their shells, so two equal results mean that the same tiles sit
    // in the same order.
    std::vector<InventoryItemFrameController*> HeldTiles() const {
        std::vector<InventoryItemFrameController*> held;
        for (const auto& shell : list_->Shells()) {
            if (shell->IsHoldingItemFrame()) held.push_back(shell->HeldItemFrame());
        }
        return held;
    }

    bool Holds(int index) const { return list_->Shells().at(index)->IsHoldingItemFrame(); }

    // This initialiser runs before the constructor's body and thus before Boot, so it must not ask
    // the game for services.
    Ref<CharacterCache> hero_ = [] {
        auto hero = std::make_shared<CharacterCache>();
        hero->Character = Character::Swordsman;
        hero->BlockCheckData.Character = Character::Swordsman;
        return hero;
    }();
    Ref<ItemFrameVisibilityEnvironment> environment_;
    Ref<EquipmentsScrollDisplayerGraphics> list_;
    EquipmentList tapped_;
};

InventorySorting::List Helmets(int count) {
    InventorySorting::List entries;
    // Every helmet is earned separately and is an item of its own, which lets a shell or a tap be
    // told apart by GUID.
    for (int i = 0; i < count; ++i) entries.push_back(Entry(EarnItem(Iron_Helm)));
    return entries;
}

TEST_F(ItemList, ScrollingMovesTheSameThirtyTilesAndASmallMoveMovesNone) {
    EquipmentsScrollDisplayerGraphics& list = Show(Helmets(40));
    EXPECT_EQ(HeldTiles().size(), 30u) << "the first thirty shells get tiles at once";
    EXPECT_TRUE(Holds(29));
    EXPECT_FALSE(Holds(30));
    const std::vector<InventoryItemFrameController*> first = HeldTiles();

    // One pixel below the threshold is the largest move that must leave the tiles alone.
    list.scrollRect->SetOffset(list.ShellsVisibilityCheckYThreshold() - 1);
    EXPECT_EQ(HeldTiles(), first) << "less than half a shell height changes nothing";

    // Position 0 is the bottom of the list and 1 the top, so this jump brings item 39 into sight
    // and takes the tile from item 0.
    list.SetScrollPosition(0);
    Step();
    EXPECT_FALSE(Holds(0));
    EXPECT_TRUE(Holds(39));
    // Comparing addresses with the first thirty tiles proves that none was created for the jump.
    for (InventoryItemFrameController* tile : HeldTiles()) {
        EXPECT_TRUE(std::ranges::find(first, tile) != first.end()) << "a tile was made rather than reused";
        EXPECT_TRUE(tile->isVisible());
    }
    EXPECT_EQ(list.ItemFramePoolSize(), 30);

    list.SetScrollToTop();
    Step();
    EXPECT_TRUE(Holds(0));
    EXPECT_FALSE(Holds(39));
    // A tile that returns to a shell has to be filled again, or it would still show the item of
    // its last place.
    EXPECT_EQ(list.Shells().at(0)->HeldItemFrame()->Equipment,
              list.Shells().at(0)->InventoryEquipmentCache().Equipment);
}

TEST_F(ItemList, AWholeLongListScrollsThroughOnePoolAndATapNamesItsItem) {
    EquipmentsScrollDisplayerGraphics& list = Show(Helmets(400));
    const int rowsInSight = 4;
    // The loop goes from 1.0 down to 0.0 in steps of a hundredth, from the top of the list to its
    // end.
    for (int step = 100; step >= 0; --step) {
        list.SetScrollPosition(step / 100.0);
        Step();
        EXPECT_LE(HeldTiles().size(), 30u);
        // At least four full rows need tiles at each stop, or the player would see gaps while
        // scrolling.
        EXPECT_GE(HeldTiles().size(), static_cast<std::size_t>(rowsInSight * list.columns));
    }
    EXPECT_EQ(list.ItemFramePoolSize(), 30) << "the pool never ran dry";
    EXPECT_DOUBLE_EQ(list.GetScrollPosition(), 0);

    // The list has stopped at its end, so the last shell is in sight and its tile can be tapped.
    const Ref<Equipment> last = list.Shells().back()->InventoryEquipmentCache().Equipment;
    Tap(QStringLiteral("item%1").arg(last->GUID));
    ASSERT_EQ(tapped_.size(), 1u);
    EXPECT_TRUE(tapped_.front()->Equals(last));
}

TEST_F(ItemList, WornItemsStayOutOfTheListUntilTakenOff) {
    const InventorySorting::List worn = {Entry(EarnItem(Iron_Helm), true), Entry(EarnItem(Iron_Armor), true),
                                         Entry(EarnItem(Iron_Knuckles), true)};
    EquipmentsScrollDisplayerGraphics& list = Show(worn);
    // Worn items still have shells, but these are hidden, so the list counts as empty.
    EXPECT_TRUE(list.emptyVisualsGroup->isVisible());
    EXPECT_TRUE(HeldTiles().empty());
    for (const auto& shell : list.Shells()) EXPECT_FALSE(shell->IsShown());

    // A changed copy stands for the new state; the update finds the shell by its item and shows or
    // hides it.
    InventoryEquipmentCache takenOff = worn[1];
    takenOff.IsEquipped = false;
    list.UpdateWornEquipment(takenOff);
    EXPECT_FALSE(list.emptyVisualsGroup->isVisible());
    EXPECT_TRUE(Holds(1));
    EXPECT_TRUE(list.Shells().at(1)->IsShown());
    // Hidden shells take no room, so the second item moves up to the top row while it is the one
    // shown.
    EXPECT_EQ(list.Shells().at(1)->Position().y(), 0) << "it takes the first row";

    list.UpdateWornEquipment(worn[1]);
    EXPECT_TRUE(list.emptyVisualsGroup->isVisible());
    EXPECT_FALSE(Holds(1));
}

TEST_F(ItemList, AnEmptyListSaysSoAndNeverCyclesTiles) {
    EquipmentsScrollDisplayerGraphics& list = Show({});
    EXPECT_TRUE(list.emptyVisualsGroup->isVisible());
    // Without a shell there is no height to derive the distances from. Both are then 100000, which
    // no scrolling in this list of 480 px reaches.
    EXPECT_EQ(list.ShellsVisibilityCheckYThreshold(), 100000);
    EXPECT_EQ(list.HideOffset(), 100000);
}

TEST_F(ItemList, AnotherHerosItemIsListedBlockedOnlyWhereTheScreenAsksForIt) {
    const Ref<Equipment> hat = EarnItem(Cat_Witch_s_Hat);
    // The block state is given by hand here, so the test covers how the list treats it and not how
    // it is worked out.
    const InventorySorting::List entries = {Entry(EarnItem(Iron_Helm)),
                                            {.Equipment = hat, .BlockState = EquipmentBlockState::BlockedByCharacter}};

    // One flag lets the other hero's item into the list and the other puts the blocker on its
    // tile; both are needed for the blocked look.
    Show(entries, {{ShowFromOtherCharacters, true}, {BlockBlockedEquipment, true}});
    ASSERT_TRUE(Holds(1));
    EXPECT_TRUE(list_->Shells().at(1)->IsShown());
    EXPECT_TRUE(Find(QStringLiteral("item%1/blocker").arg(hat->GUID)));
    EXPECT_FALSE(Find(QStringLiteral("item%1/blocker").arg(entries[0].Equipment->GUID)));

    // Without the first flag the item is hidden altogether and holds no tile, although it still
    // has a shell.
    Show(entries, {{BlockBlockedEquipment, true}});
    EXPECT_FALSE(list_->Shells().at(1)->IsShown());
    EXPECT_FALSE(Holds(1));
}

TEST_F(ItemList, AGroupIsMergeableOnceItReachesItsRuleBelowTheTopTier) {
    // Tiers Worn to Good take three identical items; Perfect takes one and two of its tier and kind.
    struct Case {
        std::vector<std::pair<EquipmentEnum, EquipmentTier>> items;
        std::vector<bool> mergeable;
    };
    using enum EquipmentTier;
    // Counting is done within the group given. Two Worn helmets beside a Normal one are short of
    // three, so none is marked. At Perfect three different head items will do, but an armor in
    // place of one leaves just two of the kind.
    const Case cases[] = {
        {{{Iron_Helm, Worn}, {Iron_Helm, Worn}, {Iron_Helm, Worn}}, {true, true, true}},
        {{{Iron_Helm, Worn}, {Iron_Helm, Worn}, {Iron_Helm, Normal}}, {false, false, false}},
        {{{Iron_Helm, Good}, {Iron_Helm, Good}, {Fox_s_Hat, Good}}, {false, false, false}},
        {{{Iron_Helm, Perfect}, {Fox_s_Hat, Perfect}, {Rookie_s_Headband, Perfect}}, {true, true, true}},
        {{{Iron_Helm, Perfect}, {Fox_s_Hat, Perfect}, {Iron_Armor, Perfect}}, {false, false, false}},
        {{{Iron_Helm, Heroic}, {Iron_Helm, Heroic}, {Iron_Helm, Heroic}}, {false, false, false}},
        // Items that the catalogue lost share an id and count as attack items, yet never make up a merge.
        {{{Iron_Knuckles, Perfect}, {kLost, Perfect}, {kLost, Perfect}}, {false, false, false}},
        {{{kLost, Worn}, {kLost, Worn}, {kLost, Worn}}, {false, false, false}},
    };
    IgnoreErrors("no longer exists");
    int lostGuid = 900;
    // The lost item is written straight into the database and read back through the service, as
    // this id has no catalogue entry to earn it from. The rising GUID keeps several lost items in
    // one case apart.
    const auto lost = [&](EquipmentTier tier) {
        GameDatabase()->InsertData(EquipmentDao{.GUID = ++lostGuid, .Id = kLost, .Tier = tier});
        for (const Ref<Equipment>& item : Await(Get<IInventoryService>()->LoadAndGetEveryEquipment()))
            if (item->GUID == lostGuid) return item;
        throw Error("The lost item was not read back");
    };
    for (const Case& test : cases) {
        EquipmentList items;
        for (const auto& [id, tier] : test.items) items.push_back(id == kLost ? lost(tier) : EarnItem(id, 1, tier));
        // The result list starts with a leftover item. In the groups where nothing merges, it
        // would stay marked if the filter merely added to the list.
        EquipmentList mergeable = {items.front()};
        EquipmentListScreenGraphics::FilterMergeableEquipments(mergeable, items);
        std::vector<bool> marked;
        for (const auto& item : items) {
            marked.push_back(std::ranges::find(mergeable, item) != mergeable.end());
            // The filter has to agree with the rule asked item by item. The top tier is tested
            // beside that rule.
            EXPECT_EQ(marked.back(),
                      item->Tier != Heroic && EquipmentListScreenGraphics::HasMergeableRequirements(*item, items));
        }
        EXPECT_EQ(marked, test.mergeable) << qPrintable(EnumName(test.items.front().second));
    }
}

TEST_F(ItemList, TheMergeSelectionLocksWhatCannotJoinAndChecksWhatIsPicked) {
    const Ref<Equipment> main = EarnItem(Iron_Helm);
    const Ref<Equipment> twin = EarnItem(Iron_Helm);
    const Ref<Equipment> other = EarnItem(Fox_s_Hat);
    const Ref<Equipment> top = EarnItem(Iron_Helm, 1, EquipmentTier::Heroic);
    GameDatabase()->InsertData(EquipmentDao{.GUID = 777, .Id = kLost});
    IgnoreErrors("no longer exists: 9999");
    // The service returns the lost item last, after the four earned ones, and back() relies on
    // that.
    const Ref<Equipment> lost = Await(Get<IInventoryService>()->LoadAndGetEveryEquipment()).back();
    InventorySorting::List entries = {Entry(main), Entry(twin), Entry(other), Entry(top), Entry(lost)};
    // The badge follows this mark, which is set by hand for all but the top item and the lost one.
    for (auto& entry : entries) entry.IsMergeable = entry.Equipment != top && entry.Equipment != lost;
    Show(entries);
    // The tile is looked up anew at each call, since a shell's tile may change between two checks.
    const auto tileOf = [&](const Ref<Equipment>& item) { return list_->ShellOf(item->GUID)->HeldItemFrame(); };
    const auto looks = [&](const Ref<Equipment>& item) {
        InventoryItemFrameOverlaysGraphics& marks = *tileOf(item)->overlayGraphics;
        return std::tuple(marks.lockObject->isVisible(), marks.checkObject->isVisible(), marks.alertObject->isVisible(),
                          tileOf(item)->button->IsInteractable());
    };
    using Look = std::tuple<bool, bool, bool, bool>;  // lock, check, mergeable badge, takes taps

    // An empty list of candidates already means that a merge is being chosen, so items that can
    // never merge are locked before the first pick.
    environment_->SetFlag(MergeCandidates, EquipmentList{});
    EXPECT_EQ(looks(main), Look(false, false, true, true));
    EXPECT_EQ(looks(top), Look(true, false, false, false)) << "the top tier never merges";
    EXPECT_EQ(looks(lost), Look(true, false, false, false)) << "nor does an item that the catalogue lost";

    environment_->SetFlag(MergeCandidates, EquipmentList{main});
    // The picked item is checked and takes no further taps, while its twin stays open as a
    // partner.
    EXPECT_EQ(looks(main), Look(false, true, true, false));
    EXPECT_EQ(looks(twin), Look(false, false, true, true));
    // The badge stays although the item is locked: it can merge in general, but not with the
    // helmet picked.
    EXPECT_EQ(looks(other), Look(true, false, true, false)) << "a rule of identical items only";
    EXPECT_EQ(looks(top), Look(true, false, false, false));
    EXPECT_EQ(looks(lost), Look(true, false, false, false));

    // Taking the flag away differs from an empty list: the selection ends, and locks and badges
    // disappear with it.
    environment_->RemoveFlag(MergeCandidates);
    EXPECT_EQ(looks(other), Look(false, false, false, true));
}

TEST_F(ItemList, DeletingAnItemFarOffLeavesThePoolAlone) {
    EquipmentsScrollDisplayerGraphics& list = Show(Helmets(40));
    const std::vector<InventoryItemFrameController*> before = HeldTiles();
    // The copy is taken first because the shell it comes from is removed by the deletion, and its
    // GUID is needed afterwards.
    const InventoryEquipmentCache far = list.Shells().back()->InventoryEquipmentCache();
    // The last of forty items lies beyond the thirty tiles, so its shell holds none. Deleting the
    // first one frees a tile, which must return to the pool and keep its size at 30.
    list.DeleteEquipmentFromDisplay(far);
    list.DeleteEquipmentFromDisplay(list.Shells().front()->InventoryEquipmentCache());
    Step();
    EXPECT_EQ(list.Shells().size(), 38u);
    EXPECT_EQ(list.ShellOf(far.Equipment->GUID), nullptr);
    EXPECT_EQ(list.ItemFramePoolSize(), 30);
    EXPECT_EQ(list.Shells().front()->Position().y(), 0) << "the rows close up";
    for (InventoryItemFrameController* tile : HeldTiles()) EXPECT_TRUE(std::ranges::find(before, tile) != before.end());
}

// The new-star state plays on the star of the tier on show, the raised one after an upgrade's preview, and on no other.
TEST_F(ItemList, TheNewStarPlaysOnTheStarOfTheTierOnShow) {
    // Each star's clip moves it from y 0 to y 5, so a star at 5 is one whose animation has played.
    const auto stars = LoadQml<InventoryItemFrameTierModule>(R"(InventoryItemFrameTierModule {
        starsList: [one, two, three]
        Item { id: one; Animator { Clip { name: "New_star_equipment"; Track { property: "y"; keys: [0, 5] } } } }
        Item { id: two; Animator { Clip { name: "New_star_equipment"; Track { property: "y"; keys: [0, 5] } } } }
        Item { id: three; Animator { Clip { name: "New_star_equipment"; Track { property: "y"; keys: [0, 5] } } } } })");
    const auto played = [&] {
        std::vector<bool> moved;
        for (const QQuickItem* star : stars->starsList) moved.push_back(star->y() == 5);
        return moved;
    };
    stars->PlayStarAnimOnCurrentlyShownTier();
    EXPECT_THAT(played(), testing::ElementsAre(false, false, false)) << "a tile without an item has no star";

    auto item = std::make_shared<Equipment>();
    item->Tier = EquipmentTier::Good;
    stars->Setup(item);
    stars->PlayStarAnimOnCurrentlyShownTier();
    // The tier Good belongs to the second star, and the other two must not move.
    EXPECT_THAT(played(), testing::ElementsAre(false, true, false));

    stars->TryUpgradeTierVisual();
    stars->PlayStarAnimOnCurrentlyShownTier();
    // The preview raises the tier on show by one, so the third star plays now. The second is still
    // at 5 from the earlier call, and the first has never moved.
    EXPECT_THAT(played(), testing::ElementsAre(false, true, true));
}

}  // namespace
}  // namespace vellmoor
