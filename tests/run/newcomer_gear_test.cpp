#include "core/game_services.h"
#include "economy/i_credits.h"
#include "inventory/i_inventory_service.h"
#include "inventory/views/item_frame.h"
#include "inventory/views/merge_selection_logic.h"
#include "platform/records/json.h"
#include "platform/system/files.h"
#include "support/game_test.h"
#include "support/player/outfitter.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

constexpr AttributeType kSlots[] = {AttributeType::Attack, AttributeType::Defense, AttributeType::Health};

// What the save holds that the screens changed: each item with its tier and level, what is worn, and the balances.
QJsonObject Save(Harness& game) {
    const auto inventory = Get<IInventoryService>();
    QJsonObject items;
    for (const Ref<Equipment>& item : game.Await(inventory->LoadAndGetEquipments(Character::None))) {
        items[QString::number(item->GUID)] =
            QString("%1 %2 %3").arg(EnumName(item->Entry->Id), EnumName(item->Tier)).arg(item->Level);
    }
    QJsonObject worn;
    for (const AttributeType slot : kSlots) {
        const Ref<Equipment> item = game.Await(inventory->GetEquippedEquipmentBySlot(slot));
        worn[EnumName(slot)] = item ? item->GUID : 0;
    }
    QJsonObject balances;
    for (const Credits credit : {Credits::SoftCurrency, Credits::SwordsmanEquipTokenAtk,
                                 Credits::SwordsmanEquipTokenDef, Credits::SwordsmanEquipTokenHP}) {
        balances[EnumName(credit)] = Get<ICredits>()->GetCreditValue(credit);
    }
    return {{"items", items}, {"worn", worn}, {"balances", balances}};
}

bool IsListed(QQuickItem* tile) {
    for (QQuickItem* item = tile; item; item = item->parentItem()) {
        if (qobject_cast<ScrollView*>(item)) return true;
    }
    return false;
}

class Newcomer {
public:
    explicit Newcomer(GameHarness& game) : game_(game) {}

    // Each try is a run of its own, from the campaign screen; the chests that its keys open are opened after it, in
    // the store.
    bool ClearWorld(int world, int tries) {
        for (int run = 0; run < tries; ++run) {
            const bool won = player_.PlayRun(world);
            outfitter_.OpenChests();
            if (won) return true;
        }
        return false;
    }

    // From the campaign screen, through the store and the inventory and back: merges, wears the best and raises what
    // is worn, as a player does who keeps losing in the same world.
    void GearUp() { outfitter_.Visit(); }

    // Whether an item waits for an empty slot that the hero can wear it in.
    bool HasSomethingToWear() {
        const auto inventory = Get<IInventoryService>();
        const EquipmentList items = game_.Await(inventory->LoadAndGetEquipments(Character::None));
        return std::ranges::any_of(kSlots, [&](AttributeType slot) {
            return !game_.Await(inventory->GetEquippedEquipmentBySlot(slot)) &&
                   std::ranges::any_of(items, [&](const Ref<Equipment>& item) {
                       return item->Entry->AttributeType == slot && item->CanBeEquippedBy(Character::Swordsman);
                   });
        });
    }

    // In the inventory, an item from the list goes into each empty slot that one fits.
    void WearInEmptySlots() {
        const auto inventory = Get<IInventoryService>();
        for (const AttributeType slot : kSlots) {
            if (game_.Await(inventory->GetEquippedEquipmentBySlot(slot))) continue;
            QQuickItem* tile = TileFor(slot);
            if (!tile) continue;
            OpenItem(tile);
            game_.Tap("toggleEquippingButton");
            CloseItem();
            EXPECT_TRUE(game_.Await(inventory->GetEquippedEquipmentBySlot(slot))) << EnumName(slot).toStdString();
        }
    }

    // Three of the hero's items alike at a tier that merges identical items only, a worn one first so that it is the
    // one that the merge raises; empty if there are none.
    EquipmentList ThreeAlike() {
        const auto inventory = Get<IInventoryService>();
        std::set<int> worn;
        for (const AttributeType slot : kSlots) {
            if (const Ref<Equipment> item = game_.Await(inventory->GetEquippedEquipmentBySlot(slot))) {
                worn.insert(item->GUID);
            }
        }
        const std::vector<EquipmentTier> tiers = MergeSelectionLogic().GetTiersWithOnlySameEquipmentMerge();
        std::map<std::pair<EquipmentEnum, EquipmentTier>, EquipmentList> alike;
        for (const Ref<Equipment>& item : game_.Await(inventory->LoadAndGetEquipments(Character::None))) {
            if (item->CanBeEquippedBy(Character::Swordsman) && std::ranges::find(tiers, item->Tier) != tiers.end()) {
                alike[{item->Entry->Id, item->Tier}].push_back(item);
            }
        }
        for (auto& [kind, items] : alike) {
            if (items.size() < 3) continue;
            std::ranges::stable_partition(items, [&](const Ref<Equipment>& item) { return worn.contains(item->GUID); });
            return {items.begin(), items.begin() + 3};
        }
        return {};
    }

    // From the inventory, on the merge screen and back: the three are picked from the list by pointer and merged.
    // Tells which of them came out of the merge.
    Ref<Equipment> Merge(const EquipmentList& three) {
        game_.Tap(QString(Screens::InventoryScene) + "/mergeButton");
        WaitFor([] { return Player::TopPopup().isEmpty(); }, Screens::MergeScene, "mergeCancel");
        for (const Ref<Equipment>& item : three) {
            const QString tile = QString("%1/item%2").arg(Screens::MergeScene).arg(item->GUID);
            ScrollTo(tile);
            game_.Tap(tile);
            game_.Step(2);
        }
        Ref<Equipment> merged;
        const Lifetime listening;
        Get<IInventoryService>()->OnMergeEquipment.Subscribe(
            listening, [&](const MergeEquipmentChange& change) { merged = change.MergeEquipment; });
        game_.Tap(QString(Screens::MergeScene) + "/mergeButton");
        // The result asks for a tap anywhere once it has been shown.
        game_.RunUntil(
            [&] {
                const QQuickItem* hint = game_.Find("mergeResultContinue");
                return merged && hint && hint->isVisible();
            },
            "the merge and its result");
        game_.Tap(QString(Screens::MergeResultPopup) + "/outsideButton");
        WaitFor([] { return Player::TopPopup().isEmpty(); }, Screens::MergeScene, "mergeCancel");
        game_.Tap(QString(Screens::MergeScene) + "/mergeCancel");
        WaitFor([] { return Player::TopPopup().isEmpty(); }, Screens::InventoryScene, "sortButton");
        return merged;
    }

    // The merge screen's list is turned from its top, a notch at a time, until the tile can be tapped.
    void ScrollTo(const QString& tile) {
        const ScrollView* list = nullptr;
        for (auto* frame : game_.FindAll<InventoryItemFrameController>()) {
            for (QQuickItem* item = frame; item && !list; item = item->parentItem()) {
                list = qobject_cast<ScrollView*>(item);
            }
        }
        if (!list || game_.CanTap(tile)) return;
        const QPointF middle = list->mapToScene(list->boundingRect().center());
        const auto turn = [&](int notches) {
            game_.Wheel(middle, notches);
            game_.RunUntil([list] { return !list->IsMoving(); }, "the list to stop");
        };
        for (int notch = 0; notch < 400 && list->Offset() > 0; ++notch) turn(1);
        for (int notch = 0; notch < 400 && !game_.CanTap(tile) && list->Offset() < list->MaxOffset(); ++notch) {
            turn(-1);
        }
    }

    void OpenInventory() {
        game_.Tap("inventoryTab");
        WaitFor([] { return Player::TopPopup().isEmpty(); }, Screens::InventoryScene, "sortButton");
    }

    // The item's tile in the inventory's list, or its worn slot, is tapped, and its popup waited for.
    void OpenItem(QQuickItem* tileOrSlot) {
        game_.Tap(tileOrSlot);
        WaitFor([] { return Player::TopPopup() == Screens::WearEquipmentPopup; }, Screens::InventoryScene,
                "toggleEquippingButton");
    }

    void CloseItem() {
        game_.Back();
        WaitFor([] { return Player::TopPopup().isEmpty(); }, Screens::InventoryScene, "sortButton");
    }

    // A listed tile of an item that the hero can wear in the slot.
    QQuickItem* TileFor(AttributeType slot) {
        for (auto* tile : game_.FindAll<InventoryItemFrameController>()) {
            const Ref<Equipment>& item = tile->Equipment;
            if (item && item->Entry->AttributeType == slot && item->CanBeEquippedBy(Character::Swordsman) &&
                IsListed(tile) && game_.ReachablePoint(tile)) {
                return tile;
            }
        }
        return nullptr;
    }

    void WaitFor(const std::function<bool()>& isThere, const QString& screen, const QString& button) {
        player_.PlayUntil([&] {
            return Player::Screen() == screen && isThere() && !Get<IScreenFlowController>()->IsInTransition() &&
                   !Get<ITouchBlockerService>()->IsBlocked() && game_.CanTap(button);
        });
    }

    Player& player() { return player_; }

private:
    GameHarness& game_;
    Player player_{game_, Policy::Named("greedy", 3)};
    Outfitter outfitter_{game_, player_};
};

// A newcomer's road through the store and the inventory, from an empty data folder and by pointer, to the end of the
// second world: the runs' keys open their chests in the store, and what they hold is worn, raised, merged and recycled.
TEST_F(RestartTest, ANewcomerOpensChestsWearsUpgradesMergesAndRecyclesThenClearsWorld2AndFindsItAllAfterARestart) {
    const QString record = folder.filePath("save.json");
    Launch([&](GameHarness& game) {
        game.Start();
        Newcomer newcomer(game);
        newcomer.player().PlayUntilCampaignScreen();
        ASSERT_TRUE(newcomer.ClearWorld(1, 10));
        const auto inventory = Get<IInventoryService>();
        const auto coins = [] { return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency); };
        ASSERT_TRUE(game.Await(inventory->HasAnyEquipment())) << "the chests of the first world hold items";
        for (const ChestKeyType key : {ChestKeyType::Common, ChestKeyType::Rare}) {
            EXPECT_EQ(Get<ICredits>()->GetCreditValue(GetChestKeyCredit(key)), 0) << "each key opened its chest";
        }

        // What fits is worn now, and what the later chests bring for a slot still empty when it comes.
        newcomer.OpenInventory();
        newcomer.WearInEmptySlots();

        // The first worn item is raised twice and then recycled, which gives back some of what was paid.
        const auto firstWorn = std::ranges::find_if(kSlots, [&](AttributeType slot) {
            return game.Await(inventory->GetEquippedEquipmentBySlot(slot)) != nullptr;
        });
        ASSERT_NE(firstWorn, std::end(kSlots)) << "the first chests hold something to wear";
        const AttributeType slot = *firstWorn;
        const QString slotName = EnumName(slot).toLower() + "Slot";
        const double before = coins();
        newcomer.OpenItem(game.Find(slotName));
        int levels = 0;
        {
            const Lifetime listening;
            inventory->OnUpgradeEquipment.Subscribe(listening, [&](Ref<Equipment>) { ++levels; });
            for (const int level : {1, 2}) {
                ASSERT_TRUE(game.CanTap("enhanceButton")) << "the first runs pay for two levels";
                game.Tap("enhanceButton");
                game.RunUntil([&] { return levels == level; }, "the level to be paid and raised");
            }
        }
        newcomer.WaitFor([] { return Player::TopPopup() == Screens::WearEquipmentPopup; }, Screens::InventoryScene,
                         "recycleButton");
        EXPECT_EQ(game.Await(inventory->GetEquippedEquipmentBySlot(slot))->Level, 3);
        const double paid = before - coins();
        EXPECT_GT(paid, 0);
        // Recycle takes no tap while the new level is being highlighted; the player taps again.
        for (int tap = 0; tap < 20 && Player::TopPopup() != Screens::RecyclePopup; ++tap) {
            game.Tap("recycleButton");
            game.Step(30);
        }
        ASSERT_EQ(Player::TopPopup(), QString(Screens::RecyclePopup));
        newcomer.WaitFor([] { return Player::TopPopup() == Screens::RecyclePopup; }, Screens::InventoryScene,
                         "recycleChoice/confirmationButton");
        game.Tap("recycleChoice/confirmationButton");
        newcomer.WaitFor([] { return Player::TopPopup().isEmpty(); }, Screens::InventoryScene, "sortButton");
        EXPECT_EQ(game.Await(inventory->GetEquippedEquipmentBySlot(slot))->Level, 1);
        EXPECT_GT(coins(), before - paid) << "a share of the coins comes back";

        // Three alike are merged into the next tier as soon as the chests have brought them: now, or after one of the
        // runs in the second world, which go on until it is cleared, the merge is done and every slot is filled.
        Ref<Equipment> merged;
        const auto mergeIfThere = [&] {
            const EquipmentList three = newcomer.ThreeAlike();
            if (three.empty()) return;
            const auto tier = static_cast<EquipmentTier>(static_cast<int>(three[0]->Tier) + 1);
            merged = newcomer.Merge(three);
            ASSERT_TRUE(merged);
            EXPECT_EQ(merged->Tier, tier);
            std::set<int> left;
            for (const Ref<Equipment>& item : game.Await(inventory->LoadAndGetEquipments(Character::None))) {
                if (std::ranges::any_of(three, [&](const Ref<Equipment>& one) { return one->GUID == item->GUID; })) {
                    left.insert(item->GUID);
                }
            }
            EXPECT_EQ(left, std::set<int>{merged->GUID}) << "the other two are gone into it";
        };
        mergeIfThere();
        game.Tap("adventureTab");
        newcomer.player().PlayUntilCampaignScreen();
        const auto allWorn = [&] {
            return std::ranges::all_of(kSlots, [&](AttributeType slot) {
                return game.Await(inventory->GetEquippedEquipmentBySlot(slot)) != nullptr;
            });
        };
        bool cleared = false;
        for (int run = 0; run < 40 && !(cleared && merged && allWorn()); ++run) {
            cleared = newcomer.ClearWorld(2, 1) || cleared;
            // Sir Aldermourn is a wall to a hero at the first levels: with the merge done and every slot filled, what
            // is worn is raised between the runs that still lose.
            if (!cleared && merged && allWorn()) {
                newcomer.GearUp();
                continue;
            }
            const bool toMerge = !merged && !newcomer.ThreeAlike().empty();
            if (!toMerge && !newcomer.HasSomethingToWear()) continue;
            newcomer.OpenInventory();
            newcomer.WearInEmptySlots();
            mergeIfThere();
            game.Tap("adventureTab");
            newcomer.player().PlayUntilCampaignScreen();
        }
        ASSERT_TRUE(cleared);
        ASSERT_TRUE(merged) << "the store's chests brought three alike";
        for (const AttributeType worn : kSlots) {
            EXPECT_TRUE(game.Await(inventory->GetEquippedEquipmentBySlot(worn))) << EnumName(worn).toStdString();
        }
        WriteWholeFile(record, JsonText(Save(game)).toUtf8());
    });
    Launch([&](GameHarness& game) {
        game.Boot();
        EXPECT_EQ(JsonText(Save(game)), ReadWholeFile(record));
    });
}

}  // namespace
}  // namespace vellmoor
