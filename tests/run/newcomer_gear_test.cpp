#include "core/game_services.h"
#include "economy/i_credits.h"
#include "inventory/i_inventory_service.h"
#include "inventory/views/item_frame.h"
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

    // Each try is a run of its own, from the campaign screen; the chests that its keys open are opened after it.
    bool ClearWorld(int world, int tries) {
        for (int run = 0; run < tries; ++run) {
            const bool won = player_.PlayRun(world);
            outfitter_.OpenChests();
            if (won) return true;
        }
        return false;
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

// A newcomer's road through the inventory, from an empty data folder and by pointer, to the end of the second world.
// Three alike to merge come late from the chests; merging by pointer is the outfitter's test.
TEST_F(RestartTest, ANewcomerWearsUpgradesAndRecyclesThenClearsWorld2AndFindsItAllAfterARestart) {
    const QString record = folder.filePath("save.json");
    Launch([&](GameHarness& game) {
        game.Start();
        Newcomer newcomer(game);
        newcomer.player().PlayUntilCampaignScreen();
        ASSERT_TRUE(newcomer.ClearWorld(1, 10));
        const auto inventory = Get<IInventoryService>();
        const auto coins = [] { return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency); };
        ASSERT_TRUE(game.Await(inventory->HasAnyEquipment())) << "the chests of the first world hold items";

        newcomer.OpenInventory();
        int worn = 0;
        for (const AttributeType slot : kSlots) {
            QQuickItem* tile = newcomer.TileFor(slot);
            if (!tile) continue;
            newcomer.OpenItem(tile);
            game.Tap("toggleEquippingButton");
            newcomer.CloseItem();
            EXPECT_TRUE(game.Await(inventory->GetEquippedEquipmentBySlot(slot))) << EnumName(slot).toStdString();
            ++worn;
        }
        ASSERT_GT(worn, 0);

        // The first worn item is raised twice and then recycled, which gives back some of what was paid.
        const AttributeType slot =
            game.Await(inventory->GetEquippedEquipmentBySlot(AttributeType::Attack))    ? AttributeType::Attack
            : game.Await(inventory->GetEquippedEquipmentBySlot(AttributeType::Defense)) ? AttributeType::Defense
                                                                                        : AttributeType::Health;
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

        game.Tap("adventureTab");
        newcomer.player().PlayUntilCampaignScreen();
        ASSERT_TRUE(newcomer.ClearWorld(2, 30));
        WriteWholeFile(record, JsonText(Save(game)).toUtf8());
    });
    Launch([&](GameHarness& game) {
        game.Boot();
        EXPECT_EQ(JsonText(Save(game)), ReadWholeFile(record));
    });
}

}  // namespace
}  // namespace vellmoor
