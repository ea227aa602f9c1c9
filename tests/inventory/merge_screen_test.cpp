#include <csignal>

#include "economy/i_credits.h"
#include "inventory/inventory_graphics.h"
#include "inventory/inventory_tables.h"
#include "inventory/views/merge_graphics.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"
#include "support/equipment.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_back_key_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using enum EquipmentEnum;
using enum EquipmentTier;

Ref<IInventoryService> Items() {
    return Get<IInventoryService>();
}

QString Tile(const Ref<Equipment>& item) {
    return QStringLiteral("item%1").arg(item->GUID);
}

QString CurrentScreen() {
    return Get<IScreenFlowController>()->GetCurrentScreenName();
}

int MergeScreenBackKeys() {
    return static_cast<int>(Get<IBackKeyService>()->DescribeActions().count(QString(Screens::MergeScene)));
}

// The merge screen as the player reaches it from the hub, on the items the test has earned.
class MergeScreen : public GameTest {
protected:
    MergeScreen() {
        Boot();
        Items()->OnMergeEquipment.Subscribe(listening_, [this](const MergeEquipmentChange&) { ++merges_; });
    }

    MergeGraphics& Open() {
        OpenMainMenu();
        MergeGraphics::Open();
        return AwaitSetUp();
    }

    MergeGraphics& AwaitSetUp() {
        RunUntil([] { return CurrentScreen() == Screens::MergeScene; }, "the merge screen");
        RunUntil(
            [this] {
                const auto shown = FindAll<MergeGraphics>();
                return !shown.empty() && shown.back()->IsSetup() && !Get<ITouchBlockerService>()->IsBlocked();
            },
            "the merge screen's set-up");
        Advance(0.5);  // The curtain lifts.
        return Screen();
    }

    MergeGraphics& Screen() const { return *FindAll<MergeGraphics>().back(); }

    QList<int> SlotLevels() const {
        QList<int> levels;
        for (const MergeSlotGraphics* slot : Screen().slotAreaGraphics->slotGraphics) {
            const Ref<Equipment> item = slot->GetSlotEquipment();
            levels << (item ? item->Level : 0);
        }
        return levels;
    }

    int Merges() const { return merges_; }

    Lifetime listening_;
    int merges_ = 0;
};

TEST_F(MergeScreen, TheButtonMergesAllWithNoPicksAndThePicksOnceTheyAreComplete) {
    const auto glove = EarnItem(Rookie_s_Knuckles, 2);
    const auto helm = EarnItem(Iron_Helm);
    const MergeGraphics& screen = Open();
    const Button& button = *screen.mergeButton;
    EXPECT_EQ(screen.dwarfAnimator->CurrentState(), "Dwarf_idle");
    EXPECT_EQ(button.Caption(), "Merge all");
    EXPECT_FALSE(button.IsInteractable()) << "nothing can be merged";

    Tap(Tile(glove));
    EXPECT_EQ(button.Caption(), "Merge");
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(screen.mergeInfoGraphics->IsShown());
    EXPECT_EQ(screen.mergeInfoGraphics->afterMaxLvl->Text(), "20") << "the level cap one tier up, beside its caption";
    EXPECT_FALSE(CanTap(Tile(helm))) << "a helm cannot join knuckles";
    EXPECT_FALSE(CanTap(Tile(glove))) << "a pick is taken back from its place";

    const auto second = EarnItem(Rookie_s_Knuckles);
    const auto third = EarnItem(Rookie_s_Knuckles);
    MergeGraphics& again = Open();
    EXPECT_TRUE(again.mergeButton->IsInteractable()) << "three alike at a tier that merges identical items only";
    for (const auto& item : {glove, second, third}) Tap(Tile(item));
    EXPECT_EQ(again.mergeButton->Caption(), "Merge");
    EXPECT_TRUE(again.mergeButton->IsInteractable());
    EXPECT_TRUE(again.listLock->isVisible());
    EXPECT_EQ(again.dwarfAnimator->CurrentState(), "Dwarf_Items_selected");

    Tap("mergeMainSlotItem");
    EXPECT_TRUE(again.Selection().IsSelectionEmpty()) << "taking back the main item takes back every pick";
    EXPECT_EQ(SlotLevels(), QList<int>({0, 0}));
    EXPECT_FALSE(again.listLock->isVisible());
    EXPECT_EQ(again.dwarfAnimator->CurrentState(), "Dwarf_idle");
    EXPECT_EQ(again.mergeButton->Caption(), "Merge all");
}

QString RunId() {
    return Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).AnalyticsRunId();
}

// Each first enhance, merge and recycle is reported once; a recycle also every time, and a merge at a tier that takes
// items of the same quality reports its three items as they were and the owner's count of such merges.
TEST_F(MergeScreen, EquipmentEventsReportEachFirstUseAndEveryHighTierMerge) {
    Get<IPersistentData>()->SetValue("Cumulative_High_Tier_Of_Swordsman", 1);
    const auto main = EarnItem(Rookie_s_Knuckles, 3, Perfect);
    const auto second = EarnItem(Iron_Knuckles, 1, Perfect);
    const auto third = EarnItem(Ahoy_s_Wooden_Leg, 2, Perfect);
    Open();
    for (const auto& item : {main, second, third}) Tap(Tile(item));
    Tap("mergeButton");
    RunUntil([this] { return Merges() == 1; }, "the merge");
    for (const EquipmentEnum id : {Iron_Helm, Rookie_s_Headband}) Items()->RecycleEquipment(EarnItem(id, 2));
    Advance(1);

    const auto item = [](const QString& place, const Ref<Equipment>& equipment, const QString& level) {
        return QString("%1_equip_id=%2, %1_equip_tier=Perfect, %1_equip_rarity=Average, %1_equip_level=%3")
            .arg(place)
            .arg(static_cast<int>(equipment->Entry->Id))
            .arg(level);
    };
    const std::pair<QString, QStringList> sent[] = {
        {"equipment_merged_hightier",
         {"cumulative_highmerges=2, run_id=" + RunId() + ", " + item("1st", main, "03") + ", " +
          item("2nd", second, "01") + ", " + item("3rd", third, "02")}},
        {"first_equipment_enhance", {""}},
        {"first_equipment_merge", {""}},
        {"first_equipment_recycle", {""}},
        {"equipment_recycle", {"", ""}},
        {"equipment_merged", {}}};
    for (const auto& [event, parameters] : sent) EXPECT_EQ(SentEvents(event), parameters) << event.toStdString();
    EXPECT_EQ(Get<IPersistentData>()->GetValue<int>("Cumulative_High_Tier_Of_Swordsman"), 2);
    EXPECT_FALSE(Get<IPersistentData>()->TryGetValue<int>("Cumulative_High_Tier_Of_Witch"));
}

// A pick brings what can join it to the top; taking the main item back restores the order and the place in the list.
TEST_F(MergeScreen, TakingBackTheMainItemRestoresTheOrderAndTheScroll) {
    for (int i = 0; i < 30; ++i) EarnItem(Iron_Helm, 1 + i % 5);
    for (int i = 0; i < 2; ++i) EarnItem(Rookie_s_Knuckles, 1 + i, Normal);
    MergeGraphics& screen = Open();
    const auto order = [&] {
        QList<int> guids;
        for (const InventoryEquipmentCache& entry : screen.InventoryEquipmentCaches()) guids << entry.Equipment->GUID;
        return guids;
    };
    const QList<int> before = order();
    EquipmentsScrollDisplayerGraphics& list = *screen.equipmentsScrollDisplayer;
    list.SetScrollPosition(0);
    Step();
    const Ref<Equipment> last = screen.InventoryEquipmentCaches().back().Equipment;
    ASSERT_EQ(last->Entry->Id, Rookie_s_Knuckles);
    Tap(Tile(last));
    EXPECT_DOUBLE_EQ(list.GetScrollPosition(), 1);
    EXPECT_EQ(screen.InventoryEquipmentCaches().front().Equipment->Entry->Id, Rookie_s_Knuckles);

    Tap("mergeMainSlotItem");
    EXPECT_EQ(order(), before);
    EXPECT_DOUBLE_EQ(list.GetScrollPosition(), 0);
}

// The later pick of a higher level becomes the main item, and the places still show every pick that the merge takes.
TEST_F(MergeScreen, AHigherPickBecomesTheMainItemAndThePlacesKeepTheOthers) {
    const auto low = EarnItem(Rookie_s_Knuckles, 3);
    const auto lower = EarnItem(Rookie_s_Knuckles, 2);
    const auto high = EarnItem(Rookie_s_Knuckles, 5);
    const MergeGraphics& screen = Open();
    Tap(Tile(low));
    Tap(Tile(lower));
    EXPECT_EQ(SlotLevels(), QList<int>({2, 0}));
    Tap(Tile(high));
    EXPECT_EQ(screen.slotAreaGraphics->mainSlotGraphics->GetSlotEquipment()->GUID, high->GUID);
    EXPECT_EQ(SlotLevels(), QList<int>({3, 2}));

    Tap("mergeSlot1Item");
    EXPECT_EQ(SlotLevels(), QList<int>({0, 2}));
    EXPECT_EQ(screen.slotAreaGraphics->slotGraphics[0]->SlotState, MergeSlotState::SameEquipment);
    ASSERT_EQ(screen.Selection().GetConsumedEquipment().size(), 1U);
    EXPECT_EQ(screen.Selection().GetConsumedEquipment().front()->GUID, lower->GUID);
}

// Tapped twice and backed out of while the dwarf swings, the merge runs once and the screen stays.
TEST_F(MergeScreen, ADoubleTapMergesOnceAndTheBackKeyWaitsForTheMerge) {
    const auto items =
        EquipmentList{EarnItem(Rookie_s_Knuckles, 4), EarnItem(Rookie_s_Knuckles, 2), EarnItem(Rookie_s_Knuckles)};
    const auto bystander = EarnItem(Rookie_s_Knuckles);
    const MergeGraphics& screen = Open();
    EXPECT_EQ(MergeScreenBackKeys(), 1);
    for (const auto& item : items) Tap(Tile(item));
    const QPointF button = *ReachablePoint(Find("mergeButton"));
    TapAt(button);
    EXPECT_EQ(screen.dwarfAnimator->CurrentState(), "Dwarf_Merge");
    TapAt(button);
    Back();
    Step(3);
    Back();
    RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::MergeResultPopup); }, "the result");
    EXPECT_EQ(CurrentScreen(), Screens::MergeScene);
    Advance(3);
    Back();
    Advance(1);
    EXPECT_EQ(CurrentScreen(), Screens::MergeScene);
    EXPECT_TRUE(Get<IScreenFlowController>()->GetTopPopupName().isEmpty());
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());

    EXPECT_EQ(Merges(), 1);
    QStringList listed;
    for (const InventoryEquipmentCache& entry : screen.InventoryEquipmentCaches())
        listed << QString("%1 %2").arg(entry.Equipment->GUID).arg(EnumName(entry.Equipment->Tier));
    EXPECT_THAT(listed, testing::UnorderedElementsAre(QString("%1 Normal").arg(items[0]->GUID),
                                                      QString("%1 Worn").arg(bystander->GUID)));

    // The places are ready for the next merge, whole again after the merge's out animation.
    Tap(Tile(bystander));
    const QQuickItem* frame = screen.slotAreaGraphics->mainSlotGraphics->itemFrame;
    EXPECT_TRUE(frame->isVisible());
    EXPECT_DOUBLE_EQ(frame->scale(), 1);
    EXPECT_DOUBLE_EQ(frame->opacity(), 1);

    // The inventory takes the forge's list as it is after the merge.
    Back();
    RunUntil([] { return CurrentScreen() == Screens::InventoryScene; }, "the inventory");
    RunUntil([this] { return FindAll<InventoryGraphics>().size() == 1 && FindAll<InventoryGraphics>()[0]->IsSetUp(); },
             "the inventory's set-up");
    EXPECT_EQ(MergeScreenBackKeys(), 0) << "the screen takes its back-key action with it";
    QStringList inInventory;
    for (const InventoryEquipmentCache& entry : FindAll<InventoryGraphics>()[0]->InventoryEquipmentCaches())
        inInventory << QString("%1 %2").arg(entry.Equipment->GUID).arg(EnumName(entry.Equipment->Tier));
    EXPECT_THAT(inInventory, testing::UnorderedElementsAreArray(listed));
}

// Nine alike at the lowest tier become one two tiers up, since merge-all goes through the tiers in the rules' order;
// the screen then comes back with the items read afresh.
TEST_F(MergeScreen, MergeAllRisesTierByTierAndTheScreenComesBack) {
    for (int i = 0; i < 9; ++i) EarnItem(Rookie_s_Knuckles, 1 + i % 3);
    for (int i = 0; i < 3; ++i) EarnItem(Cat_Witch_s_Hat);
    Open();
    const QPointF button = *ReachablePoint(Find("mergeButton"));
    TapAt(button);
    TapAt(button);
    Back();
    RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::MergeAllResultPopup); }, "merge-all");
    Advance(3);
    Back();
    MergeGraphics& back = AwaitSetUp();
    EXPECT_EQ(MergeScreenBackKeys(), 1) << "the screen before merge-all took its action with it";

    QStringList listed;
    for (const InventoryEquipmentCache& entry : back.InventoryEquipmentCaches())
        listed << EnumName(entry.Equipment->Entry->Id) + " " + EnumName(entry.Equipment->Tier);
    EXPECT_THAT(listed, testing::UnorderedElementsAre("Rookie_s_Knuckles Good", "Cat_Witch_s_Hat Worn",
                                                      "Cat_Witch_s_Hat Worn", "Cat_Witch_s_Hat Worn"))
        << "the witch's items are hers to merge";
    EXPECT_EQ(back.GetCharacterCache()->Character, Character::Swordsman);
    EXPECT_FALSE(back.mergeButton->IsInteractable());
}

// The catalogue lost an id that three saved items still have: they are listed after every known item, locked, and
// neither merged nor moved to the top next to a pick.
TEST_F(MergeScreen, ItemsTheCatalogueLostAreListedLastAndNeverMerged) {
    for (int guid = 771; guid <= 773; ++guid)
        GameDatabase()->InsertData(EquipmentDao{.GUID = guid, .Id = EquipmentEnum{9999}, .Tier = Worn});
    IgnoreErrors("no longer exists: 9999");
    EarnItem(Knight_s_Underwear, 1, Heroic);
    const auto glove = EarnItem(Rookie_s_Knuckles);
    EarnItem(Rookie_s_Knuckles);
    EarnItem(Rookie_s_Knuckles);
    const auto lastThree = [this] {
        QList<int> guids;
        for (const InventoryEquipmentCache& entry : Screen().InventoryEquipmentCaches()) guids << entry.Equipment->GUID;
        return guids.mid(guids.size() - 3);
    };
    const MergeGraphics& screen = Open();
    EXPECT_EQ(lastThree(), QList<int>({771, 772, 773}));
    EXPECT_FALSE(CanTap("item771"));
    Tap(Tile(glove));
    EXPECT_EQ(lastThree(), QList<int>({771, 772, 773}));
    Tap("mergeMainSlotItem");

    ASSERT_TRUE(screen.mergeButton->IsInteractable());
    Tap("mergeButton");
    RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::MergeAllResultPopup); }, "merge-all");
    Advance(3);
    Back();
    AwaitSetUp();
    EXPECT_EQ(std::ranges::count_if(Await(Items()->LoadAndGetEveryEquipment()),
                                    [](const Ref<Equipment>& item) { return !item->IsKnown(); }),
              3);
    EXPECT_EQ(lastThree(), QList<int>({771, 772, 773}));
}

// Leaving the inventory marks its new items as seen in one write, so that a merge made just after, in the forge, is
// in the save as its result shows rather than a frame for each new item later.
TEST_F(MergeScreen, AMergeMadeAfterLeavingTheInventoryIsSavedAsItsResultShows) {
    for (int i = 0; i < 300; ++i) EarnItem(Iron_Helm);
    const EquipmentList picks{EarnItem(Rookie_s_Knuckles, 3), EarnItem(Rookie_s_Knuckles), EarnItem(Rookie_s_Knuckles)};
    Await(Get<ITutorialService>()->SetSeen(TutorialKey::InventoryIntroduction));
    OpenCampaign();
    Tap("inventoryTab");
    RunUntil([this] { return CanTap(QString(Screens::InventoryScene) + "/mergeButton"); }, "the inventory");
    Tap(QString(Screens::InventoryScene) + "/mergeButton");
    AwaitSetUp();
    for (const auto& item : picks) Tap(Tile(item));
    Tap("mergeButton");
    RunUntil([this] { return !FindAll<MergeResultPopupGraphics>().empty(); }, "the result");

    // Queued behind whatever is still to be written.
    const Task<EquipmentList> saved = Items()->LoadAndGetEquipments(Character::Swordsman);
    RunUntil([&] { return saved.IsCompleted(); }, "the save to be read", 0.5);
    QStringList knuckles;
    for (const auto& item : saved.Result()) {
        if (item->Entry->Id == Rookie_s_Knuckles)
            knuckles << QString("%1 %2").arg(EnumName(item->Tier)).arg(item->Level);
    }
    EXPECT_EQ(knuckles, QStringList{"Normal 3"});
}

using MergeScreenRestart = RestartTest;

// Each launch is a process of its own, so the second knows the items by kind and level.
TEST_F(MergeScreenRestart, ThreeMergedByPointerAreOneItemOfTheNextTierAfterARestart) {
    Launch([&](GameHarness& game) {
        game.OpenMainMenu();
        const auto low = EarnItem(Rookie_s_Knuckles, 2);
        const auto high = EarnItem(Rookie_s_Knuckles, 6);
        const auto middle = EarnItem(Rookie_s_Knuckles, 4);
        EarnItem(Rookie_s_Knuckles, 3);
        EarnItem(Iron_Helm, 5);
        MergeGraphics::Open();
        game.RunUntil([&] { return game.CanTap(Tile(low)); }, "the merge screen");
        for (const auto& item : {low, high, middle}) game.Tap(Tile(item));
        game.Tap("mergeButton");
        game.RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::MergeResultPopup); });
        game.Advance(3);
    });
    Launch([&](GameHarness& game) {
        game.Boot();
        QStringList items;
        for (const auto& item : game.Await(Items()->LoadAndGetEquipments(Character::None)))
            items << QString("%1 %2 %3").arg(EnumName(item->Entry->Id), EnumName(item->Tier)).arg(item->Level);
        EXPECT_THAT(items, testing::UnorderedElementsAre("Rookie_s_Knuckles Normal 6", "Rookie_s_Knuckles Worn 3",
                                                         "Iron_Helm Worn 5"))
            << "the main item rose, the two side items are gone, nothing else was touched";
    });
}

// Nine alike at levels 1 to 3 become three at Normal, then one at Good; whenever the game is left, the save holds
// one of those three states, with the refund of exactly the items it no longer has.
TEST_F(MergeScreenRestart, MergeAllLeftAtAnyFrameRefundsWhatItConsumed) {
    constexpr double kCoins = 1000;
    for (const int frames : {0, 1, 2, 4, 30}) {
        SCOPED_TRACE(frames);
        const QTemporaryDir place;
        options.dataFolder = place.path();
        Launch([&](GameHarness& game) {
            game.OpenMainMenu();
            for (int i = 0; i < 9; ++i) EarnItem(Rookie_s_Knuckles, 1 + i % 3);
            Get<ICredits>()->SetCredits(Credits::SoftCurrency, kCoins, "test");
            game.Advance(0.5);
            Items()->MergeAllMergeableEquipments(Character::Swordsman);
            game.Step(frames);
        });
        Launch([&](GameHarness& game) {
            game.Boot();
            QStringList left;
            for (const auto& item : game.Await(Items()->LoadAndGetEquipments(Character::None)))
                left << QString("%1 %2").arg(EnumName(item->Tier)).arg(item->Level);
            left.sort();
            Equipment spent = *EarnItem(Rookie_s_Knuckles);
            const auto refundOf = [&](std::initializer_list<int> levels) {
                double refund = 0;
                for (const int level : levels) {
                    spent.Level = level;
                    refund += Items()->GetSpentCurrency(spent, UpgradeCostCurrency::SoftCurrency);
                }
                return refund;
            };
            const double coins = Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
            if (left.size() == 9) {
                EXPECT_EQ(coins, kCoins);
            } else if (left == QStringList{"Normal 1", "Normal 2", "Normal 3"}) {
                EXPECT_EQ(coins, kCoins + refundOf({1, 1, 2, 2, 3, 3}));
            } else {
                EXPECT_EQ(left, QStringList{"Good 3"});
                EXPECT_EQ(coins, kCoins + refundOf({1, 1, 2, 2, 3, 3, 1, 2}));
            }
        });
    }
}

// What a restart finds of the knuckles, the helm beside them, and the wallet.
struct MergeSave {
    QStringList items;  // "Tier Level", sorted
    int coins = 0;
    int tokens = 0;
    bool operator==(const MergeSave&) const = default;
};

MergeSave Saved(GameHarness& game) {
    MergeSave save;
    for (const auto& item : game.Await(Items()->LoadAndGetEquipments(Character::None)))
        save.items << QString("%1 %2 %3").arg(EnumName(item->Entry->Id), EnumName(item->Tier)).arg(item->Level);
    save.items.sort();
    save.coins = static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency));
    save.tokens = static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::SwordsmanEquipTokenAtk));
    return save;
}

std::ostream& operator<<(std::ostream& out, const MergeSave& save) {
    return out << save.items.join(", ").toStdString() << "; " << save.coins << " coins, " << save.tokens << " tokens";
}

// The game is killed on each of the first frames after the merge button is pressed, on a forge with three picks and
// on one with none. The next launch finds the items, the coins and the tokens all as they were before a merge, or
// all as they were after it, and merge-all's tiers one by one.
TEST_F(MergeScreenRestart, AKillAtAnyFrameOfAMergeLeavesTheSaveWhollyBeforeOrAfterIt) {
    constexpr int kCoins = 1000;
    constexpr int kTokens = 100;
    const auto knuckles = [](const char* tier, int level) {
        return QString("Rookie_s_Knuckles %1 %2").arg(tier).arg(level);
    };
    const QString helm = "Iron_Helm Worn 5";
    // What the save holds after each whole step: the first entry is before the merge.
    const auto states = [&](bool isMergeAll) {
        Equipment probe;
        probe.Entry = EntryOf(Rookie_s_Knuckles);
        MergeSave save{{}, kCoins, kTokens};
        const auto refund = [&](std::initializer_list<int> levels) {
            for (const int level : levels) {
                probe.Level = level;
                save.coins += Items()->GetSpentCurrency(probe, UpgradeCostCurrency::SoftCurrency);
                save.tokens += Items()->GetSpentCurrency(probe, UpgradeCostCurrency::EquipToken);
            }
        };
        const auto with = [&](QStringList items) {
            items.sort();
            save.items = items;
            return save;
        };
        std::vector<MergeSave> steps;
        if (!isMergeAll) {
            steps.push_back(with({knuckles("Worn", 6), knuckles("Worn", 4), knuckles("Worn", 3), helm}));
            refund({4, 3});
            steps.push_back(with({knuckles("Normal", 6), helm}));
            return steps;
        }
        QStringList nine;
        for (int level = 2; level <= 4; ++level)
            nine << knuckles("Worn", level) << knuckles("Worn", level) << knuckles("Worn", level);
        steps.push_back(with(nine << helm));
        refund({4, 4, 3, 3, 2, 2});
        steps.push_back(with({knuckles("Normal", 4), knuckles("Normal", 3), knuckles("Normal", 2), helm}));
        refund({3, 2});
        steps.push_back(with({knuckles("Good", 4), helm}));
        return steps;
    };

    // Each check notes which state it found; the launches are processes of their own.
    const QString notes = folder.filePath("landed.txt");
    for (const bool isMergeAll : {false, true}) {
        QFile::remove(notes);
        for (const int frames : {0, 1, 2, 3, 4, 6, 10, 20}) {
            SCOPED_TRACE(QString("%1, killed %2 frames after")
                             .arg(isMergeAll ? "merge-all" : "merge")
                             .arg(frames)
                             .toStdString());
            const QTemporaryDir place;
            options.dataFolder = place.path();
            const int code = ExitCodeOfLaunch([&](GameHarness& game) {
                game.OpenMainMenu();
                EquipmentList picks;
                if (isMergeAll) {
                    for (int i = 0; i < 9; ++i) EarnItem(Rookie_s_Knuckles, 2 + i % 3);
                } else {
                    picks = {EarnItem(Rookie_s_Knuckles, 3), EarnItem(Rookie_s_Knuckles, 6),
                             EarnItem(Rookie_s_Knuckles, 4)};
                }
                EarnItem(Iron_Helm, 5);
                Get<ICredits>()->SetCredits(Credits::SoftCurrency, kCoins, "test");
                Get<ICredits>()->SetCredits(Credits::SwordsmanEquipTokenAtk, kTokens, "test");
                MergeGraphics::Open();
                // The helm may lie below the fold: wait for the forge itself.
                game.RunUntil(
                    [&] {
                        const auto shown = game.FindAll<MergeGraphics>();
                        return !shown.empty() && shown.back()->IsSetup() && !Get<ITouchBlockerService>()->IsBlocked();
                    },
                    "the merge screen");
                game.Advance(1);  // Every write before the merge has landed.
                for (const auto& item : picks) game.Tap(Tile(item));
                game.Tap("mergeButton");
                // The merge waits for the dwarf's swing, and is written as its result popup opens.
                if (!isMergeAll)
                    game.RunUntil([&] { return !game.FindAll<MergeResultPopupGraphics>().empty(); }, "the result");
                game.Step(frames);
                raise(SIGKILL);
            });
            EXPECT_EQ(code, 128 + SIGKILL);
            Launch([&](GameHarness& game) {
                game.Boot();
                const MergeSave now = Saved(game);
                const std::vector<MergeSave> steps = states(isMergeAll);
                const auto step = std::ranges::find(steps, now);
                ASSERT_NE(step, steps.end()) << now;
                QFile file(notes);
                ASSERT_TRUE(file.open(QIODevice::Append));
                file.write(QByteArray::number(step - steps.begin()) + ' ');
            });
        }
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::vector<int> landed;
        for (const QByteArray& step : file.readAll().split(' '))
            if (!step.isEmpty()) landed.push_back(step.toInt());
        EXPECT_TRUE(std::ranges::is_sorted(landed)) << "a later kill never finds less merged";
        ASSERT_FALSE(landed.empty());
        EXPECT_EQ(landed.back(), isMergeAll ? 2 : 1) << "the last kills come after the whole merge";
    }
}

}  // namespace
}  // namespace vellmoor
