/*
 * Plays the inventory screen as a player would, with taps, back presses and frames, and checks the
 * list, the worn slots, the popups and the wallets. A test usually puts items in the inventory
 * first, opens the screen from its tab, and reads the screen's own objects once set-up is over and
 * touch is free. Taps start work that goes on over later frames, so the tests wait for a condition
 * or let some time pass before they check. The last test spans two launches of the game over one
 * save.
 */
#include "content/localization/i_localization.h"
#include "economy/i_credits.h"
#include "heroes/selection/hero_content_displayers.h"
#include "hub/lower_hud/menu_button.h"
#include "inventory/emblems/emblem_graphics.h"
#include "inventory/equipment_library.h"
#include "inventory/inventory_graphics.h"
#include "inventory/inventory_tables.h"
#include "inventory/views/item_frame_modules.h"
#include "inventory/views/wear_equipment_popup_graphics.h"
#include "playtest/crowded_rows.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "storage/i_database_service.h"
#include "support/emblems.h"
#include "support/equipment.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screen_flow_controller.h"
#include "ui/screen_flow/screens.h"
#include "ui/screen_flow/stackable_screen_config.h"

namespace vellmoor {
namespace {

using enum EquipmentEnum;
using testing::IsEmpty;

QString CurrentScreen() {
    return Get<IScreenFlowController>()->GetCurrentScreenName();
}

// The constructor has already opened the campaign, so a test body can earn items and tap the tab
// at once. Items earned before the tab is tapped are in the list when it opens.
class InventoryScreen : public GameTest {
protected:
    InventoryScreen() { OpenCampaign(); }

    // The reference is good for this visit. After a return to the campaign the screen is gone, and
    // a test has to take the result of a new call.
    InventoryGraphics& OpenFromTheTab() {
        Tap("inventoryTab");
        return Settled();
    }

    // Waits for three things in turn: the screen exists, it has finished its set-up, and touch is
    // no longer blocked. The null check has to come first, since the predicate is also run in
    // frames where there is no screen yet.
    InventoryGraphics& Settled() {
        RunUntil([&] { return Screen() && Screen()->IsSetUp() && !Get<ITouchBlockerService>()->IsBlocked(); },
                 "the inventory screen");
        return *Screen();
    }

    // Gives null while no inventory screen exists, which lets a waiting predicate ask in every
    // frame.
    InventoryGraphics* Screen() const {
        const auto found = FindAll<InventoryGraphics>();
        return found.empty() ? nullptr : found.front();
    }

    // Taps through however many pages the tutorial has. The wait at the start is needed because
    // the loop would end at once if the tutorial had not come up yet, and the caller would go on
    // with it still to come.
    void ReadTutorial() {
        RunUntil([&] { return Find("TutorialBase"); }, "a tutorial");
        while (Find("TutorialBase")) {
            Tap("nextButton");
            Advance(1);
        }
    }

    // Reads the shells, of which there is one for each item, and not the tiles, which are pooled.
    // Items scrolled out of view are therefore included, in list order, while a shell that is not
    // shown, such as that of a worn item, is skipped.
    std::vector<int> ListedGuids() const {
        std::vector<int> guids;
        for (const auto& shell : Screen()->equipmentsScrollDisplayer->Shells()) {
            if (shell->IsShown()) guids.push_back(shell->InventoryEquipmentCache().Equipment->GUID);
        }
        return guids;
    }

    // Waits until the screen is gone, not only until the next one is named.
    void LeaveForTheCampaign() {
        Back();
        RunUntil(
            [] { return CurrentScreen() == Screens::WorldSelector && !Get<IScreenFlowController>()->IsInTransition(); },
            "the campaign screen");
    }

    // The merge button shows only in a build that has the merge screen; a stand-in serves where it has none.
    static void HaveAMergeScreen() {
        if (Get<IScreenFlowController>()->HasScreen(Screens::MergeScene)) return;
        const auto config = std::make_shared<StackableScreenConfig>();
        config->ScreenName = Screens::MergeScene;
        config->Scenes = {{"EmptyTransition"}};
        // Registering is done on the concrete controller, hence the cast from the interface.
        std::dynamic_pointer_cast<ScreenFlowController>(Get<IScreenFlowController>())->RegisterScreen(config);
    }

    // Awaited, so that the reset has ended before the tab is tapped. Tests that do not call this
    // open the screen with no tutorial to read.
    void SeeIntroductionAgain() { Await(Get<ITutorialService>()->ResetSeen(TutorialKey::InventoryIntroduction)); }
};

TEST_F(InventoryScreen, TheTabListsWhatIsNotWornIntroducesItselfOnceAndLeavesEverythingSeen) {
    const auto inventory = Get<IInventoryService>();
    // Three of one kind are what the merge icon needs. With the hat and the armour that makes five
    // items, and as the armour is worn, four are listed.
    for (int i = 0; i < 3; ++i) EarnItem(Iron_Helm);
    EarnItem(Cat_Witch_s_Hat);
    const Ref<Equipment> armor = EarnItem(Rookie_s_Armor);
    Await(inventory->WearEquipment(armor));
    SeeIntroductionAgain();
    HaveAMergeScreen();

    // The tap and the wait for the screen are apart here, unlike in OpenFromTheTab, because the
    // tutorial has to be read between them.
    Tap("inventoryTab");
    ReadTutorial();
    InventoryGraphics& screen = Settled();
    EXPECT_EQ(CurrentScreen(), Screens::InventoryScene);
    EXPECT_TRUE(Await(Get<ITutorialService>()->HasSeen(TutorialKey::InventoryIntroduction)));
    EXPECT_EQ(ListedGuids().size(), 4u) << "the worn armour shows in its slot only";
    EXPECT_TRUE(screen.healthSlot->Equipment->Equals(armor));
    EXPECT_TRUE(CanTap("healthSlot"));
    EXPECT_FALSE(CanTap("attackSlot")) << "an empty slot takes no tap";
    EXPECT_TRUE(screen.mergeIcon->isVisible()) << "three identical helmets";
    // The last shown item is also the last shell of all, so the hidden shell of the worn armour
    // does not sit at the end of the order.
    EXPECT_EQ(ListedGuids().back(),
              screen.equipmentsScrollDisplayer->Shells().back()->InventoryEquipmentCache().Equipment->GUID);
    EXPECT_EQ(screen.InventoryEquipmentCaches().back().Equipment->Entry->Id, Cat_Witch_s_Hat)
        << "another hero's item comes last";
    EXPECT_EQ(SentEvents("inventory_opened").size(), 1u);

    LeaveForTheCampaign();
    // Character::None asks for the items of both heroes, so the Witch's hat and the worn armour
    // are checked along with the helmets.
    for (const auto& item : Await(inventory->LoadAndGetEquipments(Character::None)))
        EXPECT_TRUE(item->AlreadySeen) << EnumName(item->Entry->Id).toStdString();

    OpenFromTheTab();
    // Gives a tutorial time to come up before its absence is checked.
    Advance(2);
    EXPECT_EQ(Find("TutorialBase"), nullptr) << "the introduction is shown once";
}

// An item opened, worn and enhanced on its first visit is seen: the next visit shows it without the badge, in its slot
// as in the list, and a later upgrade of the worn item keeps it seen.
TEST_F(InventoryScreen, AnItemOpenedWornAndEnhancedIsNewNoMoreOnTheNextVisit) {
    const Ref<Equipment> armor = EarnItem(Rookie_s_Armor);
    const Ref<Equipment> helm = EarnItem(Iron_Helm);
    // Enhancing costs coins and the armour's own kind of token. A million of each keeps the price
    // from stopping either of the two upgrades.
    for (const Credits credit : {Credits::SoftCurrency, armor->Entry->GetTokenCreditAssociatedWithEquipment()})
        Get<ICredits>()->SetCredits(credit, 1e6, "test");
    // A tile may have no badge object at all, and that counts as not new just as a hidden badge
    // does.
    const auto isNew = [](const InventoryItemFrameController* tile) {
        const auto badge = tile->findChild<InventoryItemFrameNewNotificationModule*>();
        return badge && badge->isVisible();
    };
    // Opens the item's popup from the given tile, wears the item if asked, enhances it by one
    // level and closes the popup with the back key. The slot must be seen filled before the
    // upgrade, so that it is a worn item that gets enhanced. The closing is waited for as well, so
    // that the next step meets the screen itself.
    const auto enhanceInItsPopup = [&](const QString& tile, bool wear) {
        Tap(tile);
        RunUntil([&] { return CanTap("enhanceButton"); }, "the item's popup");
        if (wear) {
            Tap("toggleEquippingButton");
            RunUntil([&] { return Settled().healthSlot->Equipment != nullptr; }, "the worn armour");
        }
        Tap("enhanceButton");
        Advance(1.5);
        Back();
        RunUntil([] { return !Get<IScreenFlowController>()->IsPopupOpen(Screens::WearEquipmentPopup); },
                 "the popup gone");
        Advance(0.5);
    };

    InventoryGraphics* screen = &OpenFromTheTab();
    Advance(0.5);
    // Shows that the badge is there on the first visit; without this the later checks for its
    // absence would prove nothing.
    EXPECT_TRUE(isNew(screen->equipmentsScrollDisplayer->ShellOf(armor->GUID)->HeldItemFrame()));
    enhanceInItsPopup(QStringLiteral("item%1").arg(armor->GUID), true);
    LeaveForTheCampaign();

    // The screen of the first visit is gone, so the pointer is taken again.
    screen = &OpenFromTheTab();
    Advance(0.5);
    ASSERT_NE(screen->healthSlot->Equipment, nullptr);
    // Earned at level 1 and enhanced once, hence 2. The second enhancement further down brings it
    // to 3.
    EXPECT_EQ(screen->healthSlot->Equipment->Level, 2);
    EXPECT_FALSE(isNew(screen->healthSlot)) << "the worn armour";
    EXPECT_FALSE(isNew(screen->equipmentsScrollDisplayer->ShellOf(helm->GUID)->HeldItemFrame())) << "the listed helm";
    // This time the popup opens from the slot. The armour is worn already, and a tap on the toggle
    // would take it off, hence false.
    enhanceInItsPopup("healthSlot", false);
    LeaveForTheCampaign();

    for (const auto& item : Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)))
        EXPECT_TRUE(item->AlreadySeen) << EnumName(item->Entry->Id).toStdString() << " at level " << item->Level;
    screen = &OpenFromTheTab();
    Advance(0.5);
    EXPECT_EQ(screen->healthSlot->Equipment->Level, 3);
    EXPECT_FALSE(isNew(screen->healthSlot));
}

TEST_F(InventoryScreen, AnEmptyInventoryHasNoBadgeAndNoIntroductionButItsHelpOpens) {
    // With the introduction unseen, the emptiness of the inventory is what keeps it from showing.
    SeeIntroductionAgain();
    HaveAMergeScreen();
    InventoryGraphics& screen = OpenFromTheTab();
    Advance(2);
    EXPECT_EQ(Find("TutorialBase"), nullptr);
    // The button takes taps even with nothing to merge; just its icon stays hidden.
    EXPECT_TRUE(CanTap("mergeButton"));
    EXPECT_FALSE(screen.mergeIcon->isVisible());
    EXPECT_TRUE(screen.equipmentsScrollDisplayer->emptyVisualsGroup->isVisible());

    Tap("helpButton");
    ReadTutorial();
    // Reading the tutorial through the help button does not mark it as seen, so the introduction
    // is still due on a later visit.
    EXPECT_FALSE(Await(Get<ITutorialService>()->HasSeen(TutorialKey::InventoryIntroduction)));
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
}

// One emblem at its first level leaves eight empty places: the row at its longest.
TEST_F(InventoryScreen, TheEmblemRowsNinePlacesAreFullSizedApartAndInsideThePanelAndMergeKeepsItsSizeInSpanish) {
    WearEmblems(*this, {EmblemType::Greed});
    InventoryGraphics& screen = OpenFromTheTab();
    const auto places = FindAll<EmblemGraphics>();
    // Must stop the test on failure, since places are read by index below.
    ASSERT_EQ(places.size(), 9u);
    for (const EmblemGraphics* place : places)
        EXPECT_GE(place->emblemRoot->mapRectToScene(place->emblemRoot->boundingRect()).height(), 44) << "a target";
    // Scene coordinates grow downwards, so the smaller y means that the first place sits higher
    // than the second.
    EXPECT_LT(places[0]->emblemRoot->mapToScene({}).y(), places[1]->emblemRoot->mapToScene({}).y()) << "up, down";

    for (const QString language : {"en", "es"}) {
        Get<ILocalization>()->SetCurrentLanguage(language);
        // One frame for the texts of the new language to reach the layout before rows and sizes
        // are measured.
        Step();
        EXPECT_THAT(CrowdedRows(VisibleItems()), IsEmpty()) << language.toStdString();
        Label& merge = *screen.mergeButton->captionLabel;
        // The fitted size equals the size asked for when the caption did not have to shrink to get
        // into its button.
        EXPECT_EQ(merge.FittedSize(), merge.property("size").toReal()) << merge.Text().toStdString();
    }
}

TEST_F(InventoryScreen, SortingComesBackAfterSixTapsWearingOnlyMovesTheItemConcernedAndEmblemsShowOnEveryTile) {
    EarnItem(Iron_Helm);
    EarnItem(Fox_s_Knuckles, 1, EquipmentTier::Good);
    const Ref<Equipment> armor = EarnItem(Iron_Armor, 1, EquipmentTier::Normal);
    EarnItem(Rookie_s_Headband, 1, EquipmentTier::Perfect);
    InventoryGraphics& screen = OpenFromTheTab();
    const EquipmentSorting first = screen.sortingCycleButton->CurrentSorting();
    const std::vector<int> firstOrder = ListedGuids();
    // Sets drop duplicates, so their sizes tell how many different sortings and different orders
    // the taps went through.
    std::set<EquipmentSorting> seen;
    std::set<std::vector<int>> orders;
    for (int tap = 0; tap < 6; ++tap) {
        Tap("sortButton");
        Step();
        const EquipmentSorting sorting = screen.sortingCycleButton->CurrentSorting();
        seen.insert(sorting);
        // The expected order comes from the screen's own entries, sorted by the shared rule. What
        // is checked is that the list shows that order after each tap; whether the rule itself is
        // right is for the inventory's own tests. Nothing is worn yet, so no entry has to be left
        // out.
        InventorySorting::List expected = screen.InventoryEquipmentCaches();
        InventorySorting::SortByPrioritizingNonBlocked(sorting, expected);
        std::vector<int> guids;
        for (const auto& entry : expected) guids.push_back(entry.Equipment->GUID);
        EXPECT_EQ(ListedGuids(), guids) << EnumName(sorting).toStdString();
        orders.insert(guids);
    }
    // Six taps giving six different sortings mean that none was repeated on the way, and the check
    // on the first sorting below shows that the sixth tap closes the circle.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_GT(orders.size(), 1u) << "the items should tell the orders apart";
    EXPECT_EQ(screen.sortingCycleButton->CurrentSorting(), first);
    EXPECT_EQ(ListedGuids(), firstOrder);
    EXPECT_EQ(screen.sortingCycleButton->sortingLabelText->Text(),
              Localize(InventorySortingCycleButton::GetSortingLocaleKey(first)));

    std::vector<int> before = ListedGuids();
    Await(Get<IInventoryService>()->WearEquipment(armor));
    Advance(0.5);
    // Taking the armour out of the old order gives the new one, so the other three items must keep
    // their places among themselves.
    std::erase(before, armor->GUID);
    EXPECT_EQ(ListedGuids(), before);
    EXPECT_TRUE(screen.healthSlot->Equipment->Equals(armor));

    // The toggle marks the emblems of the worn items and of the listed ones alike.
    const auto marksEmblems = [](const InventoryItemFrameController* tile) {
        return tile->overlayGraphics->emblemContainer->isVisible();
    };
    // The first listed item is in view, so its shell holds a tile that can be asked. The pointer
    // is used before the list changes again.
    const InventoryItemFrameController* listed =
        screen.equipmentsScrollDisplayer->ShellOf(ListedGuids().front())->HeldItemFrame();
    EXPECT_FALSE(marksEmblems(screen.healthSlot) || marksEmblems(listed));
    Tap("emblemToggle");
    EXPECT_TRUE(marksEmblems(screen.healthSlot) && marksEmblems(listed));
    Tap("emblemToggle");
    EXPECT_FALSE(marksEmblems(screen.healthSlot) || marksEmblems(listed));

    // Taking the armour off undoes it all: four items are listed again, and the slot is empty and
    // deaf to taps.
    Await(Get<IInventoryService>()->UnwearEquipment(armor));
    Advance(0.5);
    EXPECT_EQ(ListedGuids().size(), 4u);
    EXPECT_EQ(screen.healthSlot->Equipment, nullptr);
    EXPECT_FALSE(CanTap("healthSlot"));
}

TEST_F(InventoryScreen, ADoubleTapOpensItOnceAndABackPressWhileItSetsUpIsHeld) {
    EarnItem(Iron_Helm);
    RunUntil([&] { return CanTap("inventoryTab"); }, "the tab");
    // The point is found once and used for both taps, so the second lands on the same spot
    // whatever the first has started.
    const QPointF tab = *ReachablePoint(Find("inventoryTab"));
    for (int tap = 0; tap < 2; ++tap) {
        Press(tab);
        Release(tab);
        Step();
    }
    // Waits for the screen to exist and no more. Settled would wait for the end of the set-up, and
    // the two back presses have to fall before it.
    RunUntil([&] { return Screen() != nullptr; }, "the inventory screen");
    Back();
    Back();
    RunUntil([&] { return Screen()->IsSetUp(); }, "the set-up");
    // Time for a back press that was put off, and not dropped, to show itself. The last press
    // further down proves that the key works again afterwards.
    Advance(1);
    EXPECT_EQ(CurrentScreen(), Screens::InventoryScene);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    Back();
    RunUntil([] { return CurrentScreen() == Screens::WorldSelector; }, "the campaign screen");
}

// The item's popup is pushed only once the item has been compared with the worn one, over a few frames; touch is
// blocked meanwhile, but the back key is not stopped by that, and the screen's own back action would start a change of
// screen that the popup's push would meet.
TEST_F(InventoryScreen, BackPressesWhileATappedItemIsComparedAreHeldAndItsPopupOpens) {
    const Ref<Equipment> helm = EarnItem(Iron_Helm);
    OpenFromTheTab();
    // Looked up before the writes are queued, as the tap has to follow them directly.
    const QPointF tile = *ReachablePoint(Find(QStringLiteral("item%1").arg(helm->GUID)));
    // Just after an upgrade: what the comparison reads is read again from the save, behind the writes queued there,
    // one request a frame.
    Get<IInventoryService>()->UpgradeEquipment(helm, 1);
    // Twenty writes of the same row, with one request served a frame, keep the comparison waiting
    // long enough for many back presses to fall into it.
    for (int write = 0; write < 20; ++write) GameDatabase()->InsertData(EquipmentDao::GetEquipmentDao(*helm));
    Press(tile);
    Release(tile);
    // In the frame of the tap, and then in every frame until the push begins.
    const auto flow = Get<IScreenFlowController>();
    int presses = 0;
    // Ends when the popup's push begins, or after 60 presses if it never does. More than 10
    // presses show that the comparison was still waiting while the key was pressed; with fewer,
    // the test would hardly touch the case it is for.
    for (; presses < 60 && !flow->IsPopupOpen(Screens::WearEquipmentPopup); ++presses) Back();
    EXPECT_GT(presses, 10) << "the comparison waited for the writes";
    // Exactly one popup, with its transition over, so none of the earlier presses closed it and
    // the next one can.
    RunUntil([&] { return FindAll<PopupWearEquipmentGraphics>().size() == 1 && !flow->IsInTransition(); },
             "the item's popup");
    EXPECT_EQ(CurrentScreen(), Screens::InventoryScene);
    Back();
    RunUntil([&] { return !flow->IsPopupOpen(Screens::WearEquipmentPopup); }, "the popup to close");
    LeaveForTheCampaign();
}

TEST_F(InventoryScreen, AnItemTheCatalogueLostIsListedAsUnknownLastInEveryOrderAndATapOnlySaysWhy) {
    EarnItem(Iron_Helm);
    EarnItem(Fox_s_Knuckles, 7, EquipmentTier::Good);
    // Written straight into the save, because the service refuses to earn an id that the catalogue
    // lacks. Level 12 is above the 7 and 1 of the other two items and the tier is Heroic, so an
    // order that went by either value would not put this item last by chance.
    GameDatabase()->InsertData(
        EquipmentDao{.GUID = 777, .Id = EquipmentEnum{9999}, .Level = 12, .Tier = EquipmentTier::Heroic});
    IgnoreErrors("no longer exists: 9999");
    InventoryGraphics& screen = OpenFromTheTab();
    ASSERT_EQ(ListedGuids().size(), 3u);
    // Six taps go once round the sortings, so the item is checked in every one of them.
    for (int tap = 0; tap < 6; ++tap) {
        EXPECT_EQ(ListedGuids().back(), 777) << EnumName(screen.sortingCycleButton->CurrentSorting()).toStdString();
        Tap("sortButton");
        Step();
    }
    const InventoryItemFrameController* tile = screen.equipmentsScrollDisplayer->ShellOf(777)->HeldItemFrame();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->equipImage->Source(), tile->unknownImage);
    EXPECT_FALSE(tile->attributeIconContainer->isVisible());
    EXPECT_FALSE(tile->heroicAnimation->isVisible()) << "no tier is shown for it";

    // The notice comes up in place of the item's popup, which the last check confirms is not open.
    Tap("item777");
    RunUntil([&] { return Find("infoText"); }, "the notice");
    EXPECT_EQ(Find<Label>("infoText")->Text(), Localize("popup_equipment_unknown_item"));
    EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::WearEquipmentPopup));
}

// Whatever wallets an item's popup hides as it goes, its going gives the screen back the coin and gem wallets, each
// leading to the store again; also when a popup with wallets of its own had opened over it meanwhile.
TEST_F(InventoryScreen, TheWalletsComeBackWhenAnItemsPopupIsClosedByItsCross) {
    const Ref<Equipment> helm = EarnItem(Iron_Helm);
    OpenFromTheTab();
    const auto hud = Get<IGlobalHud>();
    const auto walletsShown = [&] {
        return hud->IsWalletShown(Credits::SoftCurrency) && hud->IsWalletShown(Credits::HardCurrency);
    };
    // The starting state has to hold, or finding the wallets afterwards would not mean that they
    // came back.
    ASSERT_TRUE(walletsShown());
    const auto flow = Get<IScreenFlowController>();
    // With no coins at all, enhancing in the second round runs into the shortage popup.
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 0, "test");
    // Both rounds use the same opened screen, so the second also starts from what the first left
    // behind.
    for (const bool throughShortage : {false, true}) {
        Tap(QStringLiteral("item%1").arg(helm->GUID));
        // Each popup has a closeButton, so the name of the popup goes before it to tell which one
        // is meant.
        RunUntil([&] { return CanTap("WearEquipmentPopup/closeButton"); }, "the item's popup");
        if (throughShortage) {
            // Too few coins to enhance: the shortage popup sets up wallets of its own over the item's.
            Tap("enhance");
            RunUntil([&] { return CanTap("NotEnoughScPopup/closeButton"); }, "the coins' shortage");
            Tap("NotEnoughScPopup/closeButton");
            RunUntil([&] { return flow->GetTopPopupName() == Screens::WearEquipmentPopup; }, "the item's popup again");
        }
        Tap("WearEquipmentPopup/closeButton");
        RunUntil([&] { return flow->GetPopupCount() == 0 && !flow->IsInTransition(); }, "the popup to close");
        Advance(0.5);
        EXPECT_TRUE(walletsShown()) << (throughShortage ? "after the shortage" : "straight");
        // Both wallets shown and a count of two together mean that none of a popup's wallets was
        // left over.
        EXPECT_EQ(hud->GetShownWallets().size(), 2u);
        for (const WalletDisplayData& wallet : hud->GetShownWallets()) EXPECT_TRUE(wallet.LeadsToStore);
    }
    EXPECT_EQ(CurrentScreen(), Screens::InventoryScene);
}

TEST_F(InventoryScreen, WearingByPointerAfterADoubleTapFillsTheSlotTakesTheTileOutAndPutsOutTheGearBadge) {
    // Without coins no upgrade can be paid for, so an item to wear is all that the badge can be
    // about, and wearing it must put the badge out.
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 0, "test");
    const Ref<Equipment> armor = EarnItem(Rookie_s_Armor);
    InventoryGraphics& screen = OpenFromTheTab();
    const auto hasGearBadge = [&] { return Find<MenuButton>("inventoryTab")->IsNotificationActive(); };
    RunUntil(hasGearBadge, "the badge of an item to wear");

    const QPointF tile = *ReachablePoint(Find(QStringLiteral("item%1").arg(armor->GUID)));
    // The two taps follow each other with no frame stepped in between here. If they opened two
    // popups, the single back press below would leave one on the stack, and the wait for an empty
    // stack would not end.
    for (int tap = 0; tap < 2; ++tap) {
        Press(tile);
        Release(tile);
    }
    Tap("toggleEquippingButton");
    Back();
    // The popup is off the stack before its closing is over, which holds touch until then.
    RunUntil(
        [&] {
            return screen.healthSlot->Equipment && Get<IScreenFlowController>()->GetTopPopupName().isEmpty() &&
                   !Get<ITouchBlockerService>()->IsBlocked();
        },
        "the worn armour, and the popup gone");
    EXPECT_TRUE(screen.healthSlot->Equipment->Equals(armor));
    // Once the popup's closing has ended.
    RunUntil([&] { return CanTap("healthSlot"); }, "the worn armour's slot taking taps");
    EXPECT_TRUE(ListedGuids().empty());
    EXPECT_TRUE(screen.equipmentsScrollDisplayer->emptyVisualsGroup->isVisible());
    Advance(0.5);
    EXPECT_FALSE(hasGearBadge()) << "the best armour is worn and nothing can be paid for";

    // The stat panel still names the health it raised, beside the sum of its bonus.
    const StatDisplayer* health = screen.heroStatsDisplayer->hpDisplayer;
    const Label* sum = health->statModifierText;
    const auto names = health->findChildren<Label*>();
    // Found by its text key and not by its text, so the check does not depend on the language.
    const auto name = std::ranges::find(names, "attribute_health", &Label::Key);
    ASSERT_NE(name, names.end());
    EXPECT_TRUE(sum->Text().endsWith(Format("+{0})", armor->GetPower()))) << sum->Text().toStdString();
    EXPECT_TRUE(sum->isVisible() && (*name)->isVisible());
    // Each label measures in its own coordinates; both boxes are brought into the scene's before
    // they are compared.
    const QRectF nameBox = (*name)->mapRectToScene((*name)->boundingRect());
    EXPECT_FALSE(nameBox.intersects(sum->mapRectToScene(sum->boundingRect()))) << "the sum covers the name";
}

// Every tile that exists under the item, shown or waiting in a pool.
int TileCount(QQuickItem* item) {
    // Counts the item itself, then adds the counts of its children at every depth. Visibility is
    // not asked, so a tile left over and hidden would still be noticed.
    int count = qobject_cast<InventoryItemFrameController*>(item) ? 1 : 0;
    for (QQuickItem* child : item->childItems()) count += TileCount(child);
    return count;
}

TEST_F(InventoryScreen, TwoThousandItemsMakeNoMoreTilesThanThePoolAndTheWornSlots) {
    // Written in one go: earned one by one, they would take a frame each.
    std::vector<EquipmentEnum> ids;
    for (const auto& row : Get<IInventoryService>()->GetEquipmentLibrary()->LibraryEntries)
        ids.push_back(row.EquipmentEntry);
    // Sorted so that the rows made below do not depend on the order of the library.
    std::ranges::sort(ids);
    std::vector<EquipmentDao> rows;
    for (int made = 0; made < 2000; ++made) {
        // GUIDs start at 1 because 0 in a slot means that it is empty. Ids, levels and tiers go
        // round at their own pace: row 10 gets GUID 11, level 1 + 10 % 9 = 2, tier 10 % 3 = 1, and
        // a date ten seconds after the first.
        rows.push_back({.GUID = made + 1,
                        .Id = ids[made % ids.size()],
                        .Level = 1 + made % 9,
                        .Tier = static_cast<EquipmentTier>(made % 3),
                        .GotDate = QDateTime(QDate(2026, 1, 1), QTime()).addSecs(made)});
    }
    Await(GameDatabase()->InsertData(rows));

    InventoryGraphics& screen = OpenFromTheTab();
    EquipmentsScrollDisplayerGraphics& list = *screen.equipmentsScrollDisplayer;
    EXPECT_EQ(list.Shells().size(), 2000u);
    // The pool is set by the list and not by the number of items, so 2000 shells must share it.
    const int tiles = list.poolSize + 3;  // and the three worn slots
    EXPECT_EQ(TileCount(&screen), tiles);

    // Goes from one end of the list to the other in steps of a twentieth: 1.0, 0.95 and so on down
    // to 0. Each step gets a frame in which tiles can change hands.
    for (int step = 20; step >= 0; --step) {
        list.SetScrollPosition(step / 20.0);
        Step();
    }
    Tap("sortButton");
    Step(2);
    EXPECT_EQ(TileCount(&screen), tiles) << "scrolling and sorting reuse the pool";
    EXPECT_EQ(list.ItemFramePoolSize(), list.poolSize);
}

using InventoryScreenRestart = RestartTest;

// The inventory screen of a game, once it has set itself up after a tap on its tab.
InventoryGraphics& OpenInventory(GameHarness& game) {
    // Also serves a launch that has not called Boot, as in the second half of the restart test.
    game.OpenCampaign();
    game.Tap("inventoryTab");
    game.RunUntil([&] {
        const auto found = game.FindAll<InventoryGraphics>();
        return !found.empty() && found.front()->IsSetUp() && !Get<ITouchBlockerService>()->IsBlocked();
    });
    return *game.FindAll<InventoryGraphics>().front();
}

TEST_F(InventoryScreenRestart, WhatWasWornAndSeenThereIsStillSoAfterAQuitOnTheScreen) {
    Launch([](GameHarness& game) {
        game.Boot();
        const Ref<Equipment> armor = EarnItem(Rookie_s_Armor);
        EarnItem(Iron_Helm);
        InventoryGraphics& screen = OpenInventory(game);
        game.Tap(QStringLiteral("item%1").arg(armor->GUID));
        game.Tap("toggleEquippingButton");
        // The game quits as soon as this function returns, so the slot has to be filled first. The
        // screen is not left before that, which is the case the test is for.
        game.RunUntil([&] { return screen.healthSlot->Equipment != nullptr; }, "the worn armour");
    });
    Launch([](GameHarness& game) {
        InventoryGraphics& screen = OpenInventory(game);
        ASSERT_NE(screen.healthSlot->Equipment, nullptr);
        EXPECT_EQ(screen.healthSlot->Equipment->Entry->Id, Rookie_s_Armor);
        std::vector<EquipmentEnum> listed;
        for (const auto& shell : screen.equipmentsScrollDisplayer->Shells()) {
            // The worn armour still has a shell in the list, but a hidden one.
            if (!shell->IsShown()) continue;
            listed.push_back(shell->InventoryEquipmentCache().Equipment->Entry->Id);
            EXPECT_TRUE(shell->InventoryEquipmentCache().Equipment->AlreadySeen) << "the quit left the screen";
        }
        EXPECT_EQ(listed, std::vector{Iron_Helm});
    });
}

}  // namespace
}  // namespace vellmoor
