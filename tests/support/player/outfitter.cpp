#include "support/player/outfitter.h"

#include <QScopeGuard>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "hub/lower_hud/menu_button.h"
#include "idle/i_timed_reward_service.h"
#include "inventory/i_inventory_service.h"
#include "inventory/views/item_frame.h"
#include "store/products/product_controller.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_setup_awaitable.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

constexpr auto kInventory = "InventoryScene";
constexpr auto kMerge = "MergeScene";
constexpr auto kWearPopup = "WearEquipmentPopup";
constexpr auto kStore = "StoreScene";
constexpr auto kSpendingQuestion = "UseCurrencyConfirmationPopup";
// What the store asks for a wooden chest, the only chest that coins buy.
constexpr int kWoodenChestCoins = 1500;
// The store's free rewards, a few a day for an advert.
constexpr const char* kFreeRewards[] = {"FreeSilverChest", "DailyCoins"};
constexpr int kMostStoreDrags = 20;
constexpr AttributeType kSlots[] = {AttributeType::Attack, AttributeType::Defense, AttributeType::Health};
// More than any list of a player's items needs.
constexpr int kMostNotches = 400;
constexpr int kMostLevelsAVisit = 300;

Ref<IInventoryService> Items() {
    return Get<IInventoryService>();
}

QString SlotName(AttributeType slot) {
    return EnumName(slot).toLower() + "Slot";
}

// No change of screen, no touch held back, and every view that sets itself up over some frames has done so.
bool IsStill(const Harness& game) {
    if (Get<IScreenFlowController>()->IsInTransition() || Get<ITouchBlockerService>()->IsBlocked()) return false;
    return std::ranges::all_of(game.VisibleItems(), [](QQuickItem* item) {
        const auto* view = dynamic_cast<const ISetupAwaitable*>(item);
        return !view || view->IsSetup();
    });
}

template <class T>
T* Above(QQuickItem* item) {
    while (item && !qobject_cast<T*>(item)) item = item->parentItem();
    return qobject_cast<T*>(item);
}

}  // namespace

void Outfitter::Visit() {
    if (!Get<IScreenFlowController>()->HasScreen(kInventory)) return;
    ++visits_;
    OpenChests();
    OpenInventory();
    MergeAll();
    WearRecommended();
    UpgradeWorn();
    game_.Tap("adventureTab");
    player_.PlayUntilCampaignScreen();
}

// A popup or the billing service's sheet may come up over the campaign screen at any moment: the player deals with it.
void Outfitter::TapAfterWhatShowsMeanwhile(const QString& name) {
    player_.PlayUntil([&] { return game_.CanTap(name); });
    game_.Tap(name);
}

QJsonObject Outfitter::Report() const {
    return {{"visits", visits_}, {"chests", chests_}, {"chests_bought", chestsBought_}, {"worn", worn_},
            {"levels", levels_}, {"merges", merges_}, {"timed_claims", timedClaims_}};
}

// The free rewards first, then each key on its chest in the store, then coins on wooden chests for as long as as many
// again are left, beyond the coins kept, for the upgrades that follow, all by pointer. The chests are tapped open as
// they come.
void Outfitter::OpenChests() {
    struct StoreChest {
        const char* card;
        ChestKeyType key;
        bool forCoins;
    };
    static constexpr StoreChest kChests[] = {{"WoodenChest", ChestKeyType::Common, true},
                                             {"GoldenChest", ChestKeyType::Rare, false}};
    const auto balance = [](Credits credit) { return static_cast<int>(Get<ICredits>()->GetCreditValue(credit)); };
    const auto wants = [&](const StoreChest& chest) {
        if (balance(GetChestKeyCredit(chest.key)) > 0) return "buyKey";
        const int spare = balance(Credits::SoftCurrency) - coinsKept;
        return chest.forCoins && spare >= 2 * kWoodenChestCoins ? "buySc" : "";
    };
    // The store's tab wears a badge while a free reward is ready.
    const auto* storeTab = game_.Find<MenuButton>("storeTab");
    const bool hasFreeReward = claimsFreeRewards && storeTab && storeTab->IsNotificationActive();
    if (!hasFreeReward && std::ranges::none_of(kChests, [&](const StoreChest& chest) { return *wants(chest) != 0; }))
        return;
    player_.isShopping = true;
    const auto leaving = qScopeGuard([this] { player_.isShopping = false; });
    TapAfterWhatShowsMeanwhile("storeTab");
    WaitUntilStill(kStore);
    if (claimsFreeRewards) ClaimFreeRewards();
    for (const StoreChest& chest : kChests) {
        for (const char* button = wants(chest); *button; button = wants(chest)) {
            const QString name = QString(kStore) + '/' + chest.card + '/' + button;
            ScrollStoreTo(name);
            const int keys = balance(GetChestKeyCredit(chest.key));
            const int coins = balance(Credits::SoftCurrency);
            game_.Tap(name);
            // The store asks before it spends coins; the player says yes, where an answer to any other popup would
            // close the question.
            if (QString(button) == "buySc") {
                game_.RunUntil([] { return Player::TopPopup() == kSpendingQuestion; }, "the spending question");
                game_.Tap(QString(kSpendingQuestion) + "/actionSc");
            }
            // The spending is confirmed and the chest opened, as the player answers any popup.
            player_.PlayUntil([&] {
                const bool paid =
                    balance(GetChestKeyCredit(chest.key)) < keys || balance(Credits::SoftCurrency) < coins;
                return paid && Player::TopPopup().isEmpty() && IsStill(game_) &&
                       !ProductController::AreProductControllersBusy();
            });
            ++chests_;
            chestsBought_ += QString(button) == "buySc";
        }
    }
    game_.Tap(QString(kStore) + "/adventureTab");
    player_.PlayUntilCampaignScreen();
}

bool Outfitter::IsFreeRewardReady(const QString& card) const {
    const QString name = QString(kStore) + '/' + card;
    const auto* badge = game_.Find(name + "/alert");
    return badge && badge->isVisible() && game_.Find(name + "/claim");
}

// Each free reward whose badge shows, claimed for its advert until the badge goes. The advert ends by itself; what it
// pays is opened and collected as the player answers any popup.
void Outfitter::ClaimFreeRewards() {
    const auto timed = Get<ITimedRewardService>();
    for (const QString card : kFreeRewards) {
        const TimedReward reward = card == "DailyCoins" ? TimedReward::Gold : TimedReward::UncommonChest;
        constexpr int kMostClaims = 5;
        for (int claim = 0; claim < kMostClaims && IsFreeRewardReady(card); ++claim) {
            const QString button = QString(kStore) + '/' + card + "/claim";
            const int before = game_.Await(timed->GetAvailability(reward)).AvailableClaims;
            ScrollStoreTo(button);
            // Between two adverts the button waits for a few minutes, showing the time left.
            QQuickItem* claimButton = game_.Find(button);
            const std::optional<QPointF> point = claimButton ? game_.ReachablePoint(claimButton) : std::nullopt;
            if (!point) break;
            game_.TapAt(*point);
            // Claimed, or refused (no advert to be had): either way the store comes to rest with no popup.
            constexpr int kQuietLooks = 25;
            int quietLooks = 0;
            bool claimed = false;
            player_.PlayUntil([&] {
                claimed = claimed || game_.Await(timed->GetAvailability(reward)).AvailableClaims < before;
                const bool atRest = Player::TopPopup().isEmpty() && IsStill(game_) &&
                                    !ProductController::AreProductControllersBusy() && Player::Screen() == kStore;
                quietLooks = atRest ? quietLooks + 1 : 0;
                return atRest && (claimed ? quietLooks > 2 : quietLooks > kQuietLooks);
            });
            if (!claimed) break;
            ++timedClaims_;
        }
    }
}

void Outfitter::ScrollStoreTo(const QString& name) {
    const QPointF middle(270, 480);
    for (int drag = 0; drag < kMostStoreDrags && !game_.CanTap(name); ++drag) {
        const auto* target = game_.Find(name);
        const bool below = target && target->mapToScene(QPointF()).y() > middle.y();
        game_.DragFrom(middle, middle + QPointF(0, below ? -300 : 300));
        game_.Advance(0.5);
    }
}

void Outfitter::WaitUntilStill(const QString& screen) {
    // A screen fades in after it is set up; a button that it always shows can be pressed once it has.
    const QString shown = screen + (screen == kMerge   ? "/mergeCancel"
                                    : screen == kStore ? "/storeScroll"
                                                       : "/sortButton");
    // Tutorials and notices that come up meanwhile are answered as the player answers any popup.
    player_.PlayUntil([&] {
        return Player::Screen() == screen && Player::TopPopup().isEmpty() && IsStill(game_) && game_.CanTap(shown);
    });
}

void Outfitter::OpenInventory() {
    TapAfterWhatShowsMeanwhile("inventoryTab");
    WaitUntilStill(kInventory);
}

void Outfitter::MergeAll() {
    // The merge button's badge says that something can be merged.
    if (!game_.Find(QString(kInventory) + "/mergeBadge")) return;
    game_.Tap(QString(kInventory) + "/mergeButton");
    WaitUntilStill(kMerge);
    const QString mergeAll = QString(kMerge) + "/mergeButton";
    if (game_.CanTap(mergeAll)) {
        const Lifetime listening;
        Items()->OnBatchMergeEquipment.Subscribe(listening,
                                                 [this](BatchMergeResult result) { merges_ += result.MergeCount; });
        game_.Tap(mergeAll);
        // The result is tapped away, and the screen comes back with what is left.
        game_.RunUntil([this] { return !Player::TopPopup().isEmpty() && IsStill(game_); }, "the merge result");
        game_.Tap("mergeAllResultClose");
        WaitUntilStill(kMerge);
    }
    game_.Tap(QString(kMerge) + "/mergeCancel");
    WaitUntilStill(kInventory);
}

void Outfitter::WearRecommended() {
    for (const AttributeType slot : kSlots) {
        const Ref<Equipment> best = game_.Await(Items()->GetRecommendedItem(slot));
        const Ref<Equipment> worn = game_.Await(Items()->GetEquippedEquipmentBySlot(slot));
        if (!best || (worn && worn->GUID == best->GUID)) continue;
        if (!OpenWearPopup(best, false)) continue;
        game_.Tap(QString(kWearPopup) + "/toggleEquippingButton");
        game_.RunUntil(
            [&] {
                const Ref<Equipment> now = game_.Await(Items()->GetEquippedEquipmentBySlot(slot));
                return now && now->GUID == best->GUID;
            },
            "the item to be worn");
        ++worn_;
        if (Player::TopPopup() == kWearPopup) ClosePopup();
        WaitUntilStill(kInventory);
    }
}

void Outfitter::UpgradeWorn() {
    refused_.clear();
    for (int level = 0; level < kMostLevelsAVisit && UpgradeOnce(); ++level) {
    }
}

// One level on the worn item of the lowest level that the balances can raise.
bool Outfitter::UpgradeOnce() {
    Ref<Equipment> lowest;
    for (const AttributeType slot : kSlots) {
        const Ref<Equipment> worn = game_.Await(Items()->GetEquippedEquipmentBySlot(slot));
        if (worn && !refused_.contains(worn->GUID) && Items()->CheckIfCanBeUpgraded(worn, 1) &&
            (!lowest || worn->Level < lowest->Level)) {
            lowest = worn;
        }
    }
    if (!lowest || !OpenWearPopup(lowest, true)) return false;

    int upgrades = 0;
    const Lifetime listening;
    Items()->OnUpgradeEquipment.Subscribe(listening, [&upgrades](Ref<Equipment>) { ++upgrades; });
    game_.Tap(QString(kWearPopup) + "/enhanceButton");
    // The popup may say why not instead, such as too few of the item's tokens: the player reads it and tries another.
    game_.RunUntil([&] { return upgrades > 0 || Player::TopPopup() != kWearPopup; }, "the level to be paid and raised");
    if (upgrades == 0) {
        refused_.insert(lowest->GUID);
        player_.PlayUntil([this] { return Player::TopPopup() == kWearPopup && IsStill(game_); });
    }
    levels_ += upgrades;
    ClosePopup();
    WaitUntilStill(kInventory);
    return true;
}

bool Outfitter::OpenWearPopup(const Ref<Equipment>& item, bool isWorn) {
    QQuickItem* target =
        isWorn ? game_.Find(QString(kInventory) + '/' + SlotName(item->Entry->AttributeType)) : TileOf(item);
    if (!target || !game_.ReachablePoint(target)) return false;
    game_.Tap(target);
    // A tap on an item always brings a popup up. Not WaitUntilStill, which would answer the item's popup by closing
    // it; a tutorial over it is answered, and so is a popup that says the item cannot be worn.
    game_.RunUntil([] { return !Player::TopPopup().isEmpty(); }, "the item's popup");
    player_.PlayUntil([this] {
        const QString popup = Player::TopPopup();
        return IsStill(game_) && (popup == kWearPopup || (popup.isEmpty() && Player::Screen() == kInventory));
    });
    return Player::TopPopup() == kWearPopup;
}

void Outfitter::ClosePopup() {
    game_.Back();
    game_.RunUntil([this] { return Player::TopPopup().isEmpty() && IsStill(game_); }, "the popup to close");
}

// The item's tile in the list, scrolled into reach; the list holds tiles only near what it shows.
QQuickItem* Outfitter::TileOf(const Ref<Equipment>& item) {
    const auto find = [&]() -> QQuickItem* {
        for (auto* tile : game_.FindAll<InventoryItemFrameController>()) {
            if (tile->Equipment && tile->Equipment->GUID == item->GUID && Above<ScrollView>(tile)) return tile;
        }
        return nullptr;
    };
    const ScrollView* list = nullptr;
    for (auto* tile : game_.FindAll<InventoryItemFrameController>()) list = list ? list : Above<ScrollView>(tile);
    if (!list) return find();
    const QPointF middle = list->mapToScene(list->boundingRect().center());
    const auto turn = [&](int notches) {
        game_.Wheel(middle, notches);
        game_.RunUntil([list] { return !list->IsMoving(); }, "the list to stop");
    };
    // From the top of the list down, a notch at a time.
    for (int notch = 0; notch < kMostNotches && list->Offset() > 0; ++notch) turn(1);
    for (int notch = 0; notch < kMostNotches; ++notch) {
        if (QQuickItem* tile = find(); tile && game_.ReachablePoint(tile)) return tile;
        if (list->Offset() >= list->MaxOffset()) break;
        turn(-1);
    }
    return find();
}

}  // namespace vellmoor
