/*
 * Checks equipment merging from the bare pick rules up to what is left in the save. The first
 * tests feed hand-made items to the selection logic, which needs no running game. The MergeParts
 * tests boot the game, earn real items, and drive the slot area and the result popups through
 * frames, game time and the back key. The last test leaves the game a set number of frames after
 * the merge popup opens, then launches it again on the same data folder and compares items and
 * coins. Popup state depends on elapsed frames, so the order of taps, steps and checks matters
 * throughout.
 */
#include "economy/i_credits.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "inventory/views/merge_graphics.h"
#include "inventory/views/merge_selection_logic.h"
#include "inventory/views/merge_slot_area_graphics.h"
#include "storage/i_persistent_data.h"
#include "support/equipment.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

using enum EquipmentEnum;
using enum EquipmentTier;
using testing::ElementsAre;

Ref<IInventoryService> Items() {
    return Get<IInventoryService>();
}

double Coins() {
    return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
}

QString TopPopup() {
    return Get<IScreenFlowController>()->GetTopPopupName();
}

// Items made by hand, for the rules alone.
struct Catalogue {
    // The id is cast straight to the enum, so any number can stand for a kind of item. Items built
    // from one entry are identical to the rules; two entries with the same attribute differ only
    // by id, unless one is chaotic.
    Ref<EquipmentEntry> Entry(int id, AttributeType attribute, bool chaotic = false) {
        auto entry = std::make_shared<EquipmentEntry>();
        entry->Id = static_cast<EquipmentEnum>(id);
        entry->AttributeType = attribute;
        if (chaotic) entry->Flags = {EquipmentFlags::Chaotic};
        // Entries of one catalogue share a set, so the set can never be the reason a pick is
        // refused.
        entry->Set = set;
        return entry;
    }
    Ref<Equipment> Item(const Ref<EquipmentEntry>& entry, EquipmentTier tier, int level = 1) {
        auto item = std::make_shared<Equipment>();
        // The counter goes up before use, so the first item gets GUID 1 and no two items of a
        // catalogue share one. Items of equal entry, tier and level therefore still count as
        // separate picks.
        item->GUID = ++guids;
        item->Entry = entry;
        item->Tier = tier;
        item->Level = level;
        return item;
    }

    Ref<SetEntry> set = std::make_shared<SetEntry>();
    int guids = 0;
};

// Keeps the order of the list, so a test can check by level both which items were picked and where
// they stand, with the main item first.
QList<int> Levels(const EquipmentList& items) {
    QList<int> levels;
    for (const auto& item : items) levels << item->Level;
    return levels;
}

TEST(MergeSelection, PicksFollowTheRuleOfTheMainItemsTier) {
    Catalogue catalogue;
    const auto gloves = catalogue.Entry(3, AttributeType::Attack);
    const auto knuckles = catalogue.Entry(4, AttributeType::Attack);
    const auto helm = catalogue.Entry(5, AttributeType::Defense);
    const auto chaosClaw = catalogue.Entry(6, AttributeType::Attack, true);
    // Tier, identical items, same-quality items.
    const MergeRemoteConfig rules{{{Worn, 3, 0}, {Perfect, 1, 2}, {Legendary, 2, 1}}};

    // The entries of taps and taken run in parallel, one expected answer per tap. picksByLevel
    // lists the final selection, main item first.
    struct Case {
        const char* what;
        std::vector<Ref<Equipment>> taps;
        std::vector<bool> taken;
        QList<int> picksByLevel;
    };
    const Case cases[] = {
        {"a higher identical pick becomes the main item",
         {catalogue.Item(gloves, Worn, 3), catalogue.Item(gloves, Worn, 7), catalogue.Item(gloves, Worn, 5)},
         {true, true, true},
         {7, 5, 3}},
        {"identical picks only: another id, another tier and a fourth item are refused",
         {catalogue.Item(gloves, Worn, 2), catalogue.Item(knuckles, Worn), catalogue.Item(gloves, Normal),
          catalogue.Item(gloves, Worn), catalogue.Item(gloves, Worn), catalogue.Item(gloves, Worn)},
         {true, false, false, true, true, false},
         {2, 1, 1}},
        {"same quality: the tier, the attribute and the kind must match",
         {catalogue.Item(gloves, Perfect, 4), catalogue.Item(helm, Perfect), catalogue.Item(chaosClaw, Perfect),
          catalogue.Item(knuckles, Legendary), catalogue.Item(gloves, Perfect, 9), catalogue.Item(knuckles, Perfect),
          catalogue.Item(knuckles, Perfect)},
         {true, false, false, false, true, true, false},
         {4, 9, 1}},
        {"two identical and one of the same quality: a third identical is refused",
         {catalogue.Item(gloves, Legendary), catalogue.Item(knuckles, Legendary, 6),
          catalogue.Item(gloves, Legendary, 2), catalogue.Item(gloves, Legendary)},
         {true, true, true, false},
         {2, 1, 6}},
        {"an item with no rule for its tier is no main item", {catalogue.Item(gloves, Heroic)}, {false}, {}},
    };
    // A higher level takes the main place only among identical picks. In the Perfect case the
    // level 4 gloves stay first although level 9 gloves join as a same-quality pick, giving 4, 9,
    // 1. In the Legendary case the level 2 gloves replace the level 1 gloves, while the level 6
    // knuckles stay last, giving 2, 1, 6.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        MergeSelectionLogic selection(rules);
        for (std::size_t tap = 0; tap < test.taps.size(); ++tap) {
            EXPECT_EQ(selection.Select(test.taps[tap]), test.taken[tap]) << "tap " << tap;
        }
        // In the Heroic case this item was refused the first time too, for want of a rule, so the
        // answer is false there as well.
        EXPECT_FALSE(selection.Select(test.taps.front())) << "an item is picked once";
        EXPECT_EQ(Levels(selection.GetAllSelectedEquipment()), test.picksByLevel);
        EXPECT_EQ(selection.IsComplete(3), test.picksByLevel.size() == 3);
    }
}

TEST(MergeSelection, TakingBackTheMainItemTakesBackEveryPick) {
    Catalogue catalogue;
    const auto gloves = catalogue.Entry(3, AttributeType::Attack);
    MergeSelectionLogic selection(MergeRemoteConfig{{{Normal, 3, 0}, {Worn, 3, 0}, {Good, 1, 2}}});
    // Good is left out because its rule also takes two same-quality items.
    EXPECT_THAT(selection.GetTiersWithOnlySameEquipmentMerge(), ElementsAre(Normal, Worn)) << "in the rules' order";

    const auto low = catalogue.Item(gloves, Worn, 1);
    const auto high = catalogue.Item(gloves, Worn, 4);
    const auto middle = catalogue.Item(gloves, Worn, 2);
    // Levels 1, 4 and 2 are tapped in that order. The level 4 item takes over as main item and the
    // others are sorted downwards behind it, so the tap order leaves no trace.
    for (const auto& item : {low, high, middle}) selection.Select(item);
    EXPECT_EQ(selection.GetMainEquipment(), high);
    EXPECT_THAT(selection.GetConsumedEquipment(), ElementsAre(middle, low));

    // The return value tells the caller how much to undo: one place for OtherItem, the whole
    // selection for MainItem, nothing for NotPicked.
    EXPECT_EQ(selection.Unselect(low->GUID), MergeSelectionLogic::Unpicked::OtherItem);
    EXPECT_EQ(selection.Unselect(low->GUID), MergeSelectionLogic::Unpicked::NotPicked);
    EXPECT_FALSE(selection.IsComplete(3));
    // The middle item is still picked at this point, so the empty selection below shows that it
    // went together with the main item.
    EXPECT_EQ(selection.Unselect(high->GUID), MergeSelectionLogic::Unpicked::MainItem);
    EXPECT_TRUE(selection.IsSelectionEmpty());
    EXPECT_EQ(selection.GetNumberOfSelectedEquipments(), 0);
}

class MergeParts : public GameTest {
protected:
    MergeParts() { Boot(); }

    // The popup opens over some frames, so this runs the game until one exists. The reference is
    // good only while that popup lives.
    MergeResultPopupGraphics& ResultPopup() {
        RunUntil([this] { return !FindAll<MergeResultPopupGraphics>().empty(); }, "the merge result");
        return *FindAll<MergeResultPopupGraphics>().front();
    }
};

TEST_F(MergeParts, TheSlotAreaMarksThePlacesThatTheRuleAsksFor) {
    const auto area = LoadQml<MergeSlotAreaGraphics>("MergeSlotArea {}");
    // Joins the slot states in slot order, for example "Filled Quality". The main item has a slot
    // of its own outside this list, which is why three picks show as two names.
    const auto states = [&] {
        QStringList names;
        for (auto* slot : area->slotGraphics) names << EnumName(slot->SlotState);
        return names.join(' ');
    };
    const auto main = EarnItem(Rookie_s_Knuckles, 1, Perfect);
    const auto other = EarnItem(Iron_Knuckles, 1, Perfect);

    // The one identical item asked for is the main item itself, so both other places are left for
    // same-quality items.
    area->SetupRequirements(main, {Perfect, 1, 2}, false);
    EXPECT_EQ(states(), "Quality Quality");
    EXPECT_TRUE(area->mergeRequirementsLabel->Text().startsWith("Needs 1 × Perfect Rookie's Knuckles and 2 more"));
    EXPECT_TRUE(area->mergeRequirementsLabel->Text().endsWith(" Attack items"));

    area->SelectEquipment(main, main);
    area->SelectEquipment(main, other);
    EXPECT_EQ(states(), "Filled Quality");
    EXPECT_EQ(area->mainSlotGraphics->GetSlotEquipment(), main);

    const auto same = EarnItem(Rookie_s_Knuckles, 1, Legendary);
    const auto legendary = EarnItem(Rookie_s_Knuckles, 5, Legendary);
    area->ClearRequirements();
    // Of the two identical items one is the main item, which leaves one place for an identical
    // item and one for a same-quality item.
    area->SetupRequirements(legendary, {Legendary, 2, 1}, false);
    EXPECT_EQ(states(), "SameEquipment Quality");
    EXPECT_EQ(area->mergeRequirementsLabel->Text().count("Legendary"), 2);
    area->SelectEquipment(legendary, same);
    area->SelectEquipment(legendary, EarnItem(Iron_Knuckles, 1, Legendary));
    EXPECT_EQ(states(), "Filled Filled");
    // The rule is passed again because the emptied place has to go back to the mark it had before
    // it was filled.
    area->UnselectEquipment(*same, legendary, {Legendary, 2, 1});
    EXPECT_EQ(states(), "SameEquipment Filled") << "the emptied place is marked again; the other keeps its item";

    // There is no clearing before this call, so it also shows that a new setup replaces a place
    // still filled under the previous rule.
    area->SetupRequirements(same, {Worn, 3, 0}, false);
    EXPECT_EQ(states(), "SameEquipment SameEquipment");
    EXPECT_FALSE(area->mergeRequirementsLabel->Text().contains("more"));
    area->ClearRequirements();
    EXPECT_EQ(states(), "Empty Empty");
    EXPECT_TRUE(area->mergeRequirementsLabel->Text().isEmpty());
}

TEST_F(MergeParts, TheResultPopupMergesOnceAndShowsTheNewTier) {
    OpenMainMenu();
    const auto main = EarnItem(Rookie_s_Knuckles, 4);
    const auto consumed = EquipmentList{EarnItem(Rookie_s_Knuckles, 3), EarnItem(Rookie_s_Knuckles, 1)};
    const double coins = Coins();
    // Read before the merge, while the consumed item still exists. The level 1 item adds nothing
    // to the refund, so this one amount is the whole of it.
    const int refund = Items()->GetSpentCurrency(*consumed[0], UpgradeCostCurrency::SoftCurrency);
    ASSERT_GT(refund, 0);

    MergeResultPopupGraphics::Open(main, consumed);
    // The second call stands for a double tap. It must neither merge nor refund again, and must
    // not leave a second popup behind, which the coin check and the empty popup stack at the end
    // confirm.
    MergeResultPopupGraphics::Open(main, consumed);
    const MergeResultPopupGraphics& popup = ResultPopup();
    // Pressed while the result is still being shown, so the key has to be ignored, not remembered
    // for later.
    Back();
    Step(3);
    EXPECT_EQ(TopPopup(), Screens::MergeResultPopup) << "the back key waits for the result";
    EXPECT_FALSE(CanTap("mergeResultContinue"));
    Advance(2);
    EXPECT_TRUE(Find("mergeResultContinue")->isVisible());

    EXPECT_EQ(main->Tier, Normal);
    // One item of the three is left, and it keeps the GUID of the main item: the merge raises that
    // item in place instead of making a new one.
    const EquipmentList left = Await(Items()->LoadAndGetEquipments(Character::None));
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0]->GUID, main->GUID);
    EXPECT_EQ(left[0]->Tier, Normal);
    EXPECT_EQ(Coins(), coins + refund);
    EXPECT_TRUE(popup.emblemLabel->isVisible()) << "a Rookie item gains an emblem at Normal";
    EXPECT_FALSE(popup.statLabel->isVisible());
    EXPECT_EQ(popup.afterMaxLvl->Text(), QString("Max level %1").arg(Items()->GetCurrentMaxLevel(*main)));

    Back();
    Advance(1);
    EXPECT_TRUE(TopPopup().isEmpty());
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
}

TEST_F(MergeParts, AStatBonusShowsItsShareAndThePower) {
    // A whole share is written without decimals, while 0.125 keeps its one digit as 12.5.
    EXPECT_EQ(MergeBonusLabels::StatText(0.15F, 240), "+15% (240)");
    EXPECT_EQ(MergeBonusLabels::StatText(0.125F, 7), "+12.5% (7)");

    OpenMainMenu();
    const auto main = EarnItem(Rookie_s_Knuckles, 2, Normal);
    MergeResultPopupGraphics::Open(main,
                                   {EarnItem(Rookie_s_Knuckles, 1, Normal), EarnItem(Rookie_s_Knuckles, 1, Normal)});
    const MergeResultPopupGraphics& popup = ResultPopup();
    Advance(2);
    EXPECT_FALSE(popup.emblemLabel->isVisible());
    // The merge changes the item that main points to, so the power read here is the one after the
    // merge.
    EXPECT_EQ(popup.statLabel->Text(), QString("+10% (%1)").arg(main->GetPower()));
}

TEST_F(MergeParts, TheMergeAllPopupClosesByTheBackKeyOnlyAfterItsAnimation) {
    OpenMainMenu();
    // The task is held, not awaited, since it completes only when the popup closes and the test
    // itself has to press the key for that.
    const Task<> closed = MergeResultAllPopupGraphics::OpenAndWaitClosure();
    RunUntil([this] { return !FindAll<MergeResultAllPopupGraphics>().empty(); });
    Back();
    Step(5);
    EXPECT_FALSE(closed.IsCompleted());
    Advance(2);
    EXPECT_TRUE(Find("mergeAllResultContinue")->isVisible());
    Back();
    Await(closed);
    EXPECT_TRUE(TopPopup().isEmpty());
}

using MergeRestart = RestartTest;

// However early the game is left, the merge has happened whole or not at all.
TEST_F(MergeRestart, AMergeLeftAtAnyFrameIsWholeAfterARestart) {
    constexpr double kCoins = 1000;
    for (const int frames : {0, 1, 2, 4, 8, 30}) {
        SCOPED_TRACE(frames);
        // A fresh folder for each frame count, shared by the two launches below through the
        // options and removed when the pass ends.
        const QTemporaryDir place;
        options.dataFolder = place.path();
        Launch([&](GameHarness& game) {
            game.OpenMainMenu();
            const auto main = EarnItem(Rookie_s_Knuckles, 5);
            const EquipmentList consumed{EarnItem(Rookie_s_Knuckles, 3), EarnItem(Rookie_s_Knuckles, 2)};
            // A known round balance lets the second launch tell an untouched wallet from a
            // refunded one exactly.
            Get<ICredits>()->SetCredits(Credits::SoftCurrency, kCoins, "test");
            game.Advance(0.5);
            MergeResultPopupGraphics::Open(main, consumed);
            game.Step(frames);
        });
        Launch([&](GameHarness& game) {
            game.Boot();
            const EquipmentList items = game.Await(Items()->LoadAndGetEquipments(Character::None));
            // Three items mean the merge never reached the save, so the tiers and the coins must
            // be untouched too. The return leaves only this launch; the loop goes on with the next
            // frame count.
            if (items.size() == 3) {
                EXPECT_LT(frames, 30) << "the popup merges as it opens";
                for (const auto& item : items) EXPECT_EQ(item->Tier, Worn);
                EXPECT_EQ(Coins(), kCoins);
                return;
            }
            ASSERT_EQ(items.size(), 1U);
            EXPECT_GT(frames, 0);
            EXPECT_EQ(items[0]->Tier, Normal);
            EXPECT_EQ(items[0]->Level, 5);
            // The consumed items are gone, so their refund is worked out on a copy of the
            // survivor, which is of the same kind, set to level 3 and then to level 2. The copy
            // keeps the saved item as it is.
            Equipment spent = *items[0];
            double refund = 0;
            for (const int level : {3, 2}) {
                spent.Level = level;
                refund += Items()->GetSpentCurrency(spent, UpgradeCostCurrency::SoftCurrency);
            }
            EXPECT_EQ(Coins(), kCoins + refund);
        });
    }
}

}  // namespace
}  // namespace vellmoor
