/*
 * Drives the item giveaway as a returning player meets it and compares what the inventory then
 * holds with the lists in the giveaway's config. Prepare stores an install day and a reached
 * world, PlayGiveaway taps through the popups, and Owned and Expected turn both sides into
 * "Name:Tier" texts. The install day and the count of items given live in Preferences, so the
 * restart tests leave them behind in one launch and check in the next that the giveaway goes on
 * from there.
 */
#include "hub/item_giveaway.h"

#include "content/archives/bundle_resources.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "hub/item_giveaway_popup_graphics.h"
#include "inventory/i_inventory_service.h"
#include "inventory/item_giveaway_config.h"
#include "platform/services/preferences.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/provide_assets.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

constexpr auto kVeteran = "20220101";

int Given() {
    return Preferences::GetInt(ItemGiveaway::AlreadyGivenAmountKey);
}

// Every item owned, as "Name:Tier", in alphabetical order.
QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

QStringList Owned(Harness& game) {
    QStringList names;
    for (const Ref<Equipment>& item : game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)))
        names << EnumName(item->Entry->Id) + ':' + EnumName(item->Tier);
    names.sort();
    return names;
}

// The list's items as Owned gives them, in the list's order.
QStringList Expected(ItemGiveawayConfig::Items ItemGiveawayConfig::* list) {
    const auto config = BundleResources::LoadAsset<ItemGiveawayConfig>("item-giveaway", "ItemGiveawayConfig");
    QStringList names;
    for (const ItemGiveawayEntry& entry : (*config).*list) {
        // The config's rarity is numbered one above the tier that is granted: an entry whose
        // Rarity has the value 3 is expected as the tier with the value 2.
        names << entry.ItemToGive->Name() + ':' +
                     EnumName(static_cast<EquipmentTier>(static_cast<int>(entry.Rarity) - 1));
    }
    return names;
}

// A returning player on the title screen whose hero has reached that world, installed on that day.
void Prepare(GameHarness& game, const QString& creationDay, int world = 1, bool hasWitch = false) {
    game.OpenMainMenu();
    Preferences::SetString(ItemGiveaway::CreationDateKey, creationDay);
    SetHighscore(game, {.ReachedWorld = world, .ViewedWorld = world});
    if (hasWitch) game.Await(Get<IProgressionManager>()->UnlockCharacter(Character::Witch));
}

// Plays the whole giveaway as the player does: the announcement, then every chest tapped open and away.
void PlayGiveaway(GameHarness& game) {
    // The task is held and not awaited here, because it cannot finish until the loop below has
    // tapped its popups away.
    const Task<> giveaway = ItemGiveawayPopupGraphics::GiveCompensationItemsIfAnyAndWaitFinish();
    const auto flow = Get<IScreenFlowController>();
    // At most 300 steps of 0.8 seconds, 240 seconds of game time, so a stuck giveaway still leaves
    // the loop.
    for (int step = 0; step < 300 && !giveaway.IsCompleted(); ++step) {
        if (game.CanTap("openGiftsButton")) game.Tap("openGiftsButton");
        if (flow->GetTopPopupName() == Screens::ChestPopup) game.TapAt({270, 770});
        game.Advance(0.8);
    }
    // Awaiting a finished task rethrows its error, which is how a failed grant reaches the
    // EXPECT_THROW in the last test.
    game.Await(giveaway);
}

TEST_F(GameTest, OnlyInstallsUpToTheCutOffDayHaveItemsToGive) {
    OpenMainMenu();
    const struct {
        QString day;
        bool gives;
    } cases[] = {{"20220930", true}, {"20221001", false}, {"", false}, {"20100101", true}};
    for (const auto& [day, gives] : cases) {
        if (day.isEmpty()) {
            // The empty day stands for an install with no stored date at all, so the key is
            // removed and not set to an empty text.
            Preferences::DeleteKey(ItemGiveaway::CreationDateKey);
        } else {
            Preferences::SetString(ItemGiveaway::CreationDateKey, day);
        }
        // Created after the date is stored, so a case cannot work with the date of the one before.
        const auto giveaway = Await(ItemGiveaway::Create());
        EXPECT_EQ(Await(giveaway->AreThereItemsToGive()), gives) << day.toStdString();
    }

    Preferences::SetString(ItemGiveaway::CreationDateKey, "30/09/2022");
    const auto giveaway = Await(ItemGiveaway::Create());
    EXPECT_THROW(Await(giveaway->AreThereItemsToGive()), Error);
    // The whole giveaway ends with the error, and gives nothing.
    EXPECT_THROW(Await(ItemGiveawayPopupGraphics::GiveCompensationItemsIfAnyAndWaitFinish()), Error);
    EXPECT_TRUE(Owned(*this).isEmpty());
    EXPECT_EQ(Given(), 0);
}

TEST_F(GameTest, EachHeroGetsTheListOfTheWorldItHasReachedAndWorldSixThatOfWorldFive) {
    Boot();
    const auto config = BundleResources::LoadAsset<ItemGiveawayConfig>("item-giveaway", "ItemGiveawayConfig");
    // Stores the world as the hero's highscore and then asks for the pool, so each call leaves its
    // world behind for the next.
    const auto pool = [&](Character hero, int world) {
        Await(Get<IProgressionManager>()->UpdateRunHighscore(hero, {.ReachedWorld = world, .ViewedWorld = world}));
        QStringList names;
        for (const ItemGiveawayEntry& entry : Await(ItemGiveaway::GetGiveawayEntryPoolForCharacter(config, hero)))
            names << entry.ItemToGive->Name();
        return names;
    };
    const auto names = [](const ItemGiveawayConfig::Items& items) {
        QStringList list;
        for (const ItemGiveawayEntry& entry : items) list << entry.ItemToGive->Name();
        return list;
    };
    EXPECT_EQ(pool(Character::Swordsman, 1), names(config->World1TobrenItems));
    EXPECT_EQ(pool(Character::Swordsman, 4), names(config->World4TobrenItems));
    EXPECT_EQ(pool(Character::Witch, 2), names(config->World2MaelisItems));
    // World 6 gets the list of world 5, but this is no general cap, since world 7 is an error
    // below.
    EXPECT_EQ(pool(Character::Swordsman, 6), names(config->World5TobrenItems));
    EXPECT_EQ(pool(Character::Witch, 6), names(config->World5MaelisItems));
    // World 0 comes after the swordsman has reached 6, so this case needs UpdateRunHighscore to
    // store a lower world as well; kept at 6, the pool would be found and nothing thrown.
    for (const int world : {0, 7}) {
        Await(Get<IProgressionManager>()->UpdateRunHighscore(Character::Swordsman, {.ReachedWorld = world}));
        EXPECT_THROW(Await(ItemGiveaway::GetGiveawayEntryPoolForCharacter(config, Character::Swordsman)), Error);
    }
    EXPECT_THROW(Await(ItemGiveaway::GetGiveawayEntryPoolForCharacter(config, Character::None)), Error);
}

TEST_F(GameTest, TheSwordsmanGetsHisThreeChestsOnceAndTouchIsFreeAfterwards) {
    Prepare(*this, kVeteran, 3);
    PlayGiveaway(*this);
    EXPECT_EQ(Owned(*this), Sorted(Expected(&ItemGiveawayConfig::World3TobrenItems)));
    EXPECT_EQ(Given(), 3);
    EXPECT_EQ(SentEvents("welcome_gift").size(), 1);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());

    // The stored count of 3 covers the whole list, so this round has no chest to show; a second
    // grant would make six items and a second event.
    PlayGiveaway(*this);
    EXPECT_EQ(Owned(*this).size(), 3);
    EXPECT_EQ(SentEvents("welcome_gift").size(), 1);
}

using ItemGiveawayRestart = RestartTest;

// Two of the swordsman's three were given before a quit, and the witch was unlocked since: the next launch announces
// the gift again and gives the third, then the witch's three.
TEST_F(ItemGiveawayRestart, AGiveawayCutShortGoesOnWithTheNextItemAndTheWitchsThreeComeAfter) {
    // Builds the state of an interrupted giveaway by hand: two chests are granted through the
    // inventory and the count is set to match, with no popup shown.
    Launch([](GameHarness& game) {
        Prepare(game, kVeteran, 2);
        const auto giveaway = game.Await(ItemGiveaway::Create());
        const std::vector<ChestPopupRewardData> chests = game.Await(giveaway->GetChestsToGive());
        ASSERT_EQ(chests.size(), 3U);
        for (int index = 0; index < 2; ++index) {
            Get<IInventoryService>()->EarnEquipment(game.Await(chests[index].Equipment->LoadEquipmentEntry()),
                                                    static_cast<EquipmentTier>(chests[index].EquipTier));
        }
        // The count is also the place to go on from: with 2 stored, the chest at index 2 comes
        // next. It has to agree with the items granted above.
        Preferences::SetInt(ItemGiveaway::AlreadyGivenAmountKey, 2);
        game.Await(Get<IProgressionManager>()->UnlockCharacter(Character::Witch));
        game.Await(Get<IInventoryService>()->HasAnyEquipment());
    });
    Launch([](GameHarness& game) {
        game.OpenMainMenu();
        PlayGiveaway(game);
        // The witch has just been unlocked and has got no further than world 1, so her items come
        // from that list although the swordsman's come from world 2.
        EXPECT_EQ(Owned(game), Sorted(Expected(&ItemGiveawayConfig::World2TobrenItems) +
                                      Expected(&ItemGiveawayConfig::World1MaelisItems)));
        // The count runs on across the heroes: 2 from before the quit, 1 for the swordsman and 3
        // for the witch.
        EXPECT_EQ(Given(), 6);
        EXPECT_EQ(SentEvents("welcome_gift").size(), 1);
    });
    Launch([](GameHarness& game) {
        game.OpenMainMenu();
        EXPECT_FALSE(game.Await(game.Await(ItemGiveaway::Create())->AreThereItemsToGive()));
        EXPECT_EQ(Owned(game).size(), 6);
    });
}

// An item that the catalogue has lost cannot be granted: the giveaway stops there without counting it and frees
// touch, and once the catalogue has it again the next launch gives it and the rest, and the first only once.
TEST_F(ItemGiveawayRestart, AGrantThatFailsIsNotCountedAndIsGivenOnTheNextLaunch) {
    Launch([](GameHarness& game) {
        // Its pictures are another set's, as this archive takes the place of the whole set's.
        ProvideAssets("equipment/sets/iron", R"({
            "Set": {"type": "SetEntry", "Type": "Iron", "baseAttackValue": 1, "attackValueModifier": 1,
                    "baseDefenseValue": 2, "defenseValueModifier": 1, "baseHealthValue": 6, "healthValueModifier": 8,
                    "bonusList": [{"emblem": "Ironclad"}, {"multiplier": 0.1}, {"emblem": "IroncladCleanser"},
                                  {"multiplier": 0.2}, {"emblem": "IroncladMaster"}]},
            "Iron_Knuckles": {"type": "EquipmentEntry", "Id": "Iron_Knuckles", "AttributeType": "Attack",
                              "Owner": "Swordsman", "Set": "@Set", "Image": "equipment/sets/rookie/attack"},
            "Iron_Armor": {"type": "EquipmentEntry", "Id": "Iron_Armor", "AttributeType": "Health",
                           "Owner": "Swordsman", "Set": "@Set", "Image": "equipment/sets/rookie/health"}})");
        Prepare(game, kVeteran, 1);
        EXPECT_THROW(PlayGiveaway(game), Error);
        // The first item of the list was granted before the failure at the second, so one item and
        // a count of 1 remain.
        EXPECT_EQ(Owned(game), Expected(&ItemGiveawayConfig::World1TobrenItems).mid(0, 1));
        EXPECT_EQ(Given(), 1);
        EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
        EXPECT_TRUE(game.CanTap("playButton"));
    });
    // ProvideAssets is not called here, so the catalogue is whole again and the giveaway goes on
    // from the stored count of 1.
    Launch([](GameHarness& game) {
        game.OpenMainMenu();
        PlayGiveaway(game);
        EXPECT_EQ(Owned(game), Sorted(Expected(&ItemGiveawayConfig::World1TobrenItems)));
        EXPECT_EQ(Given(), 3);
    });
}

}  // namespace
}  // namespace vellmoor
