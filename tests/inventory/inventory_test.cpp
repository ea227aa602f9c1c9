/*
 * Checks the inventory's rules and its service without the screen. The rules for power, prices,
 * refunds and breakdowns run on values built by hand, with no game started. The service is tried
 * in a booted game with a database, where changes may be left running so that they overlap, and
 * awaiting a later read shows what came of them. The restart tests write in one launch and read in
 * the next, so what they check has been through the save.
 */
#include "content/remote_config/remote_config_getter.h"
#include "economy/i_credits.h"
#include "heroes/i_hero_content_service.h"
#include "inventory/equipment_events.h"
#include "inventory/equipment_library.h"
#include "inventory/equipment_remote_config.h"
#include "inventory/i_inventory_service.h"
#include "inventory/inventory_sorting.h"
#include "inventory/inventory_tables.h"
#include "inventory/stat_values.h"
#include "platform/assets/archive.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "support/equipment.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;
using enum EquipmentEnum;
using enum UpgradeCostCurrency;

// Asked for anew at each call, so the helpers built on it serve whichever game is running, also
// after a restart.
Ref<IInventoryService> Items() {
    return Get<IInventoryService>();
}

// The service hands the new item over through its event, so this listens for the length of the
// call and keeps what it hears. The event must come before EarnEquipment returns, as the item is
// used on the next line. A level is reached by upgrades from 1: level 8 takes seven. The tier is a
// request, and an entry may give a higher one, as Zodiac_Sword does.
Ref<Equipment> Earn(EquipmentEnum id, int level = 1, EquipmentTier tier = EquipmentTier::Worn) {
    const Lifetime listening;
    Ref<Equipment> earned;
    Items()->OnEarnEquipment.Subscribe(listening, [&](Ref<Equipment> item) { earned = item; });
    Items()->EarnEquipment(EntryOf(id), tier);
    if (level > 1) Items()->UpgradeEquipment(earned, level - 1);
    return earned;
}

int Balance(Credits credit) {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(credit));
}

class Inventory : public GameTest {
protected:
    Inventory() { Boot(); }

    // Looks through the items of both heroes, worn or not, and gives a pair for each copy of the
    // id; copies that were merged away no longer appear.
    std::vector<std::pair<EquipmentTier, int>> TiersAndLevels(EquipmentEnum id) {
        std::vector<std::pair<EquipmentTier, int>> found;
        for (const auto& item : Await(Items()->LoadAndGetEquipments(Character::None))) {
            if (item->Entry->Id == id) found.emplace_back(item->Tier, item->Level);
        }
        return found;
    }

    // Reads the slot through the service each time, so a test sees the present state and not the
    // item it happens to hold.
    Ref<Equipment> WornGloves(Character hero) { return Await(Items()->GetEquippedEquipments(hero)).Attack; }
};

TEST(EquipmentRules, PowerGrowsByLevelAndByTheMultipliersOfItsTier) {
    SetEntry set;
    // At level 5 the value is 10 + 2 * 4 = 18, as level 1 adds nothing, and level 0 gives the
    // plain 10. The bonuses belong to the tiers above Worn in turn. Normal has -1, which changes
    // nothing; Good has 0.1, and 18 * 1.1 = 19.8 is cut to 19; Legendary has 0.4 on top and
    // reaches 27.
    set.baseAttackValue = 10;
    set.attackValueModifier = 2;
    set.bonusList = {{.multiplier = -1}, {.multiplier = 0.1f}, {.emblem = EmblemType::Greed}, {.multiplier = 0.4f}};
    const std::tuple<int, EquipmentTier, int> cases[] = {{0, EquipmentTier::Worn, 10},
                                                         {5, EquipmentTier::Normal, 18},
                                                         {5, EquipmentTier::Good, 19},
                                                         {5, EquipmentTier::Legendary, 27}};
    for (const auto& [level, tier, power] : cases)
        EXPECT_EQ(set.GetAttributeValue(level, tier, AttributeType::Attack), power);
    // Emblems gather in the same way: the third bonus carries one, so Perfect has it and Good does
    // not yet. Heroic would need a fifth bonus, which this set lacks, and that is an error and not
    // an empty answer.
    EXPECT_THAT(set.GetEmblems(EquipmentTier::Good), ElementsAre());
    EXPECT_THAT(set.GetEmblems(EquipmentTier::Perfect), ElementsAre(EmblemType::Greed));
    EXPECT_THROW(set.GetEmblems(EquipmentTier::Heroic), Error);
}

TEST(EquipmentRules, PricesChainAcrossRangesAndRefundsRoundUp) {
    using enum UpgradeCostProgressionType;
    // Two ranges: a constant 100, then steps of 20 that start from the last price of the range
    // before. The expected figures fit 100 up to level 3 and then 120, 140 and 160 at levels 4, 5
    // and 6.
    const EquipmentProgressionRemoteConfig prices{
        {{SoftCurrency, 0, {{1, 100, Constant}, {5, 20, IncrementFromPreviousValue}}}}};
    EquipmentEntry entry;
    EXPECT_EQ(prices.GetPriceAtLevel(entry, SoftCurrency, 3), 100);
    EXPECT_EQ(prices.GetPriceAtLevel(entry, SoftCurrency, 6), 160);
    // Spent on the way to level 6 are the five prices before it: 3 * 100 + 120 + 140 = 560.
    EXPECT_EQ(prices.GetSpentCurrencyAtLevel(entry, SoftCurrency, 6), 560);
    // A currency with no prices is an error for an ordinary entry, but costs 0 for one flagged as
    // tokenless.
    EXPECT_THROW(prices.GetPriceAtLevel(entry, EquipToken, 1), Error);
    entry.Flags = {EquipmentFlags::Tokenless};
    EXPECT_EQ(prices.GetPriceAtLevel(entry, EquipToken, 1), 0);
    // Half of 101 is 50.5 and goes up to 51, and 33.33 goes up to 34, but 100.02 stays 100: a tiny
    // excess does not count as a part to round up. That matters for 0.07 and 0.55, whose products
    // with 100 come out a hair above 7 and 55 in double arithmetic and would otherwise pay one too
    // many.
    EXPECT_EQ((RecycleEquipmentRemoteConfig{true, 0.5}.GetCurrencyReturned(101)), 51);
    EXPECT_EQ((RecycleEquipmentRemoteConfig{true, 0.3334}.GetCurrencyReturned(300)), 100);
    EXPECT_EQ((RecycleEquipmentRemoteConfig{true, 0.3333}.GetCurrencyReturned(100)), 34);
    EXPECT_EQ((RecycleEquipmentRemoteConfig{true, 0.07}.GetCurrencyReturned(100)), 7);
    EXPECT_EQ((RecycleEquipmentRemoteConfig{true, 0.55}.GetCurrencyReturned(100)), 55);
}

TEST(EquipmentRules, AStatsBreakdownListsItsContributionsInOrderAndMergesAfterThem) {
    StatisticInfoStack breakdown;
    EXPECT_EQ(breakdown.ToString(), "Empty Stack");
    breakdown.AddInfo({"Base", 12});
    // Merging a stack with nothing in it adds no line, not even the text that an empty one prints.
    breakdown.MergeStack(StatisticInfoStack());
    EXPECT_EQ(breakdown.StackSize(), 1);
    StatisticInfoStack track;
    track.AddInfo({"attack_upgrade_1", 2});
    track.AddInfo({"attack_upgrade_2", -1});
    breakdown.MergeStack(track);
    EXPECT_EQ(breakdown.ToString(), "Base: 12\nattack_upgrade_1: 2\nattack_upgrade_2: -1\n");
    // Merging copies the contributions; the stack they came from keeps its own two.
    EXPECT_EQ(track.StackSize(), 2);
}

TEST_F(Inventory, AnUpgradeStopsAtTheLevelCapAndAtTheWallet) {
    const auto gloves = Earn(Rookie_s_Knuckles, 8);
    // Five levels are asked for, but from 8 the cap of 10 leaves room for two.
    EXPECT_EQ(Items()->GetUpgradePrice(*gloves, 5).AvailableLevels, 2);

    const EquipmentUpgradeInfo next = Items()->GetUpgradePrice(*gloves);
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1e6, "test");
    // Tokens for exactly one level, with coins to spare, so the tokens set the limit. With true as
    // the last argument the price covers what the wallet can pay, and the price for five levels
    // shrinks to that of one.
    Get<ICredits>()->SetCredits(Credits::SwordsmanEquipTokenAtk, next.TokenPrice, "test");
    EXPECT_EQ(Items()->GetUpgradePrice(*gloves, 5, true).ScPrice, next.ScPrice);
    EXPECT_TRUE(Items()->CheckIfCanBeUpgraded(gloves, 1));
    EXPECT_FALSE(Items()->CheckIfCanBeUpgraded(gloves, 2));
    // From level 1, nine upgrades end exactly at the cap of 10; the next line shows that nothing
    // is left above it.
    EXPECT_TRUE(Items()->CheckIfCanBeUpgraded(Earn(Rift_Claw), 9)) << "it needs no tokens";
    EXPECT_FALSE(Items()->CheckIfCanBeUpgraded(Earn(Rift_Claw, 10), 1));
    // Earned with the default tier of Worn, yet it comes out as Perfect.
    EXPECT_EQ(Earn(Zodiac_Sword)->Tier, EquipmentTier::Perfect);
}

TEST_F(Inventory, OverlappingChangesAllHoldAndAreReported) {
    const auto oldGloves = Earn(Rookie_s_Knuckles, 7);
    Await(Items()->WearEquipment(oldGloves));
    // Neither this change nor the read after it is awaited, so both are still under way when the
    // sword is put on. The sword takes the place of the gloves, while the headband goes into
    // another slot and must not be lost.
    Items()->WearEquipment(Earn(Rookie_s_Headband));
    Items()->GetEquippedEquipments();
    Await(Items()->WearEquipment(Earn(Zodiac_Sword)));
    Advance(1);

    const EquippedEquipments worn = Await(Items()->GetEquippedEquipments());
    EXPECT_EQ(worn.Attack->Entry->Id, Zodiac_Sword);
    EXPECT_EQ(worn.Defense->Entry->Id, Rookie_s_Headband);
    // Three items were put on, but the first one is reported once.
    EXPECT_EQ(SentEvents("first_equipment_equipped").size(), 1);
    const auto event = LastSent("equipment_equipped");
    EXPECT_EQ(event["equip_id"].toString(), "01003");
    // The level of the gloves that the sword replaced, in two digits.
    EXPECT_EQ(event["last_equip_level"].toString(), "07");
    EXPECT_EQ(event["hp_emblem_info"].toString(), "none");

    Await(Items()->UnwearAllSlots());
    EXPECT_TRUE(Await(Items()->GetEquippedEquipments()).IsEmpty());
}

TEST_F(Inventory, AnOwnerlessItemChangesForBothHeroes) {
    const auto claw = Earn(Rift_Claw);
    Await(Items()->WearEquipment(claw));
    // The service has put the claw on the default hero; this writes the same GUID into the Witch's
    // row, so that one item is worn by both.
    InventoryDao::SetSlot(Character::Witch, AttributeType::Attack, claw->GUID);
    // Read before the upgrade, so this copy still says level 1.
    const auto olderCopy = WornGloves(Character::Witch);

    Items()->UpgradeEquipment(claw, 3);
    // Marking the older copy as seen must change that mark alone. If the whole copy were written
    // back, its level 1 would undo the upgrade to 1 + 3 = 4, which the next line would show.
    Items()->SetEquipmentAsSeen(olderCopy);
    EXPECT_EQ(WornGloves(Character::Witch)->Level, 4);

    const auto gloves = Earn(Rookie_s_Knuckles, 5);
    // Worked out before the merge, while the two items to be used up still exist. All that was
    // spent on them comes back: coins for both, tokens for the gloves alone, since the claw needs
    // none.
    const int coins = Balance(Credits::SoftCurrency) + Items()->GetSpentCurrency(*gloves, SoftCurrency) +
                      Items()->GetSpentCurrency(*claw, SoftCurrency);
    const int tokens = Balance(Credits::SwordsmanEquipTokenAtk) + Items()->GetSpentCurrency(*gloves, EquipToken);
    // The first item stays and rises by one tier at its own level 2; the higher levels of the claw
    // and the gloves are not passed on. The claw is used up, so the Witch's slot must come out
    // empty too.
    Await(Items()->MergeEquipments(Earn(Rift_Claw, 2), {claw, gloves}));
    EXPECT_EQ(WornGloves(Character::Witch), nullptr);
    EXPECT_THAT(TiersAndLevels(Rift_Claw), ElementsAre(Pair(EquipmentTier::Normal, 2)));
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins);
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenAtk), tokens);
}

TEST_F(Inventory, MergingAllCascadesAndLeavesTheOtherHeroAlone) {
    // Upgrades made through Earn take nothing from the wallet, so the balance at the start plus
    // the refunds is the balance expected at the end. The level 7 armour is left out of the sum
    // because it has the highest level, and so is the one that stays.
    int coins = Balance(Credits::SoftCurrency);
    coins += Items()->GetSpentCurrency(*Earn(Rookie_s_Armor, 3), SoftCurrency);
    coins += Items()->GetSpentCurrency(*Earn(Rookie_s_Armor, 5), SoftCurrency);
    Earn(Rookie_s_Armor, 7);
    for (int count = 0; count < 7; ++count) Earn(Rookie_s_Armor);
    for (int count = 0; count < 3; ++count) Earn(Cat_Witch_s_Hat);

    const BatchMergeResult result = Await(Items()->MergeAllMergeableEquipments(Character::Swordsman));
    // Ten worn armours make three of the next tier with one left over, and those three make one
    // Good: 3 + 1 = 4 merges. Each uses up two items, hence the 8 in the event below.
    EXPECT_EQ(result.MergeCount, 4);
    EXPECT_EQ(result.UpdatedEquips.size(), 2u) << "the one that was left rose twice";
    EXPECT_THAT(TiersAndLevels(Rookie_s_Armor),
                UnorderedElementsAre(Pair(EquipmentTier::Good, 7), Pair(EquipmentTier::Worn, 1)));
    // Three equal hats could be merged, but they belong to the Witch and the call is for the
    // Swordsman.
    EXPECT_EQ(TiersAndLevels(Cat_Witch_s_Hat).size(), 3u);
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins);
    EXPECT_EQ(LastSent("equipment_merge_all")["equips_consumed"].toInt(), 8);
}

// A roster where the Witch is only announced: her items belong to no playable hero.
class InventoryWithOneHero : public GameTest {
protected:
    InventoryWithOneHero() {
        // The roster has to be in place before Boot, as the game reads its heroes while it starts.
        // The Witch stands just among the NPCharacters here, which is what makes her not playable.
        Archives::Provide("player-config", {{"PlayableCharactersPool.json", R"({"type": "CharactersConfig",
            "Characters": [{"Class": "Swordsman", "ConfigBundleName": "character/avatar/swordsman",
                "ConfigFileName": "SwordsmanConfig", "ContentBundleName": "character/content",
                "ContentFileName": "SwordsmanContent", "CardBundleName": "cards/config/swordsman",
                "AnimatorBundleName": "character/anim/swordsman",
                "CharacterEventCureBundleName": "character/anim/swordsman",
                "CharacterEventCureFileName": "swordsman_resting"}],
            "NPCharacters": [{"Class": "Witch", "ContentBundleName": "character/content", "ContentFileName": "WitchContent"},
                {"Class": "ComingSoon", "ContentBundleName": "character/content", "ContentFileName": "ComingSoonContent"},
                {"Class": "None", "ContentBundleName": "character/content", "ContentFileName": "AnyHeroContent"}],
            "CharactersUnlockStrategies": [{"type": "BasicCharacterUnlockStrategy", "Class": "Swordsman"}]})"}});
        Boot();
    }
};

TEST_F(InventoryWithOneHero, MergingAllTakesInTheItemsOfAHeroWhoIsNotPlayable) {
    // Makes sure that the roster above was taken up; with the usual one, the hats would stay
    // unmerged, as in the test before.
    ASSERT_FALSE(Get<IHeroContentService>()->IsPlayableCharacter(Character::Witch));
    for (int count = 0; count < 3; ++count) Earn(Cat_Witch_s_Hat);
    EXPECT_EQ(Await(Items()->MergeAllMergeableEquipments(Character::Swordsman)).MergeCount, 1);
    const EquipmentList owned = Await(Items()->LoadAndGetEquipments(Character::None));
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->Tier, EquipmentTier::Normal);
}

TEST_F(Inventory, TheRecommendationFollowsRecyclingAndTheWornItemWinsATie) {
    // Awaiting the answer also runs the frames in which changes started earlier are completed.
    const auto recommended = [&] { return Await(Items()->GetRecommendedItem(AttributeType::Attack)); };
    Earn(Rift_Claw, 9);
    EXPECT_EQ(recommended(), nullptr) << "an ownerless item is not recommended";
    const auto worn = Earn(Rookie_s_Knuckles, 2);
    const auto better = Earn(Rookie_s_Knuckles, 4);
    // A second copy at level 2, equal to the worn one, which makes the tie once the level 4 copy
    // is recycled.
    Earn(Rookie_s_Knuckles, 2);
    Await(Items()->WearEquipment(worn));
    EXPECT_TRUE(better->Equals(recommended()));

    // Left running on purpose: touch is blocked at once, and is free again when the recommendation
    // has come back with the recycling taken into account.
    Items()->RecycleEquipment(better);
    EXPECT_TRUE(Get<ITouchBlockerService>()->IsBlocked());
    EXPECT_TRUE(worn->Equals(recommended()));
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
}

TEST_F(Inventory, ListsPutFavouredEntriesFirstAndBreakTiesByTier) {
    // The hat has the highest level but is blocked by its hero, so it must come last under each
    // criterion. The other entries give no block state and count as free.
    InventorySorting::List list = {{Earn(Cat_Witch_s_Hat, 9), EquipmentBlockState::BlockedByCharacter},
                                   {Earn(Rookie_s_Armor, 2)},
                                   {Earn(Zodiac_Sword, 2)},
                                   {Earn(Rift_Claw, 5)}};
    // Sorts the same list again each time, so each criterion starts from the order that the one
    // before it left.
    const auto sorted = [&](EquipmentSorting criterion) {
        InventorySorting::SortByPrioritizingNonBlocked(criterion, list);
        std::vector<EquipmentEnum> ids;
        for (const auto& entry : list) ids.push_back(entry.Equipment->Entry->Id);
        return ids;
    };
    // Armour and sword are both at level 2; the sword is Perfect and so goes before the Worn
    // armour.
    EXPECT_THAT(sorted(EquipmentSorting::Level), ElementsAre(Rift_Claw, Zodiac_Sword, Rookie_s_Armor, Cat_Witch_s_Hat));
    EXPECT_THAT(sorted(EquipmentSorting::Set), ElementsAre(Rookie_s_Armor, Rift_Claw, Zodiac_Sword, Cat_Witch_s_Hat));
    EXPECT_THAT(sorted(EquipmentSorting::Recommended),
                ElementsAre(Zodiac_Sword, Rift_Claw, Rookie_s_Armor, Cat_Witch_s_Hat));
}

TEST_F(Inventory, EquipmentEventsReportTheirItemsInFixedWidthTexts) {
    // The numbers show the fixed width: 5 becomes 005, while 1234 keeps all its digits. The third
    // token is not set and reads 000.
    Get<ICredits>()->SetCredits(Credits::SwordsmanEquipTokenAtk, 5, "test");
    Get<ICredits>()->SetCredits(Credits::SwordsmanEquipTokenDef, 1234, "test");
    SendAnalytics<AnalyticsEventEquipmentUpgraded>(*Earn(Rift_Claw, 3), 40, 0);
    SendAnalytics<AnalyticsEventEquipmentMerged>(*Earn(Rookie_s_Armor, 1, EquipmentTier::Good), 1, 12);
    // Nothing is worn yet, so this sends nothing. Of the two sent after the armour is put on, the
    // first goes out and the second does not, which leaves one.
    SendAnalytics<AnalyticsEventFirstEquippedRun>();
    Await(Items()->WearEquipment(Earn(Rookie_s_Armor)));
    for (int run = 0; run < 2; ++run) SendAnalytics<AnalyticsEventFirstEquippedRun>();
    Advance(1);

    EXPECT_THAT(
        SentEvents("equipment_upgraded"),
        ElementsAre("run_id=000, equip_id=00505, equip_level=03, equip_tier=0, sc_cost=40, equip_tokens_cost=0, "
                    "equip_tokens_type=None, equip_tokens_atk=005, equip_tokens_def=1234, equip_tokens_hp=000"));
    EXPECT_THAT(SentEvents("equipment_merged"),
                ElementsAre("run_id=000, equip_id=00002, equip_tier=3, main_equip_level=01, "
                            "secondary_equip_level=01, tertiary_equip_level=12"));
    EXPECT_EQ(SentEvents("first_equipped_run").size(), 1) << "only once something is worn, and then once";
}

using InventoryRestart = RestartTest;

TEST_F(InventoryRestart, WornMergedAndRecycledItemsSurviveAndAVanishedItemIsOnlyReported) {
    Launch([](GameHarness& game) {
        game.Boot();
        game.Await(Items()->WearEquipment(Earn(Rookie_s_Armor, 6, EquipmentTier::Good)));
        const auto helm = Earn(Rookie_s_Headband, 4);
        game.Await(Items()->WearEquipment(helm));
        // The headband is worn while it is merged. It keeps its level 4, rises to Normal and stays
        // in its slot, which the second launch confirms.
        game.Await(Items()->MergeEquipments(helm, {Earn(Rookie_s_Headband, 2), Earn(Rookie_s_Headband)}));
        // Recycling takes the levels back and keeps the item: the next launch finds the helm at
        // level 1.
        Items()->RecycleEquipment(Earn(Iron_Helm, 5));
        // A row whose id the catalogue does not have, then worn by writing its GUID into the slot
        // directly.
        GameDatabase()->InsertData(EquipmentDao{.GUID = 5, .Id = EquipmentEnum{9999}});
        InventoryDao::SetSlot(Character::Swordsman, AttributeType::Attack, 5);
    });
    Launch([](GameHarness& game) {
        // Announced before Boot, because the error may come as soon as the save is read.
        game.ExpectError("no longer exists: 9999");
        game.Boot();
        const EquippedEquipments worn = game.Await(Items()->GetEquippedEquipments());
        EXPECT_EQ(worn.Attack, nullptr);
        ASSERT_NE(worn.Health, nullptr);
        EXPECT_EQ(std::pair(worn.Health->Level, worn.Health->Tier), std::pair(6, EquipmentTier::Good));
        ASSERT_NE(worn.Defense, nullptr);
        EXPECT_EQ(std::pair(worn.Defense->Level, worn.Defense->Tier), std::pair(4, EquipmentTier::Normal));
        std::vector<std::pair<EquipmentEnum, int>> owned;
        for (const auto& item : game.Await(Items()->LoadAndGetEquipments(Character::None)))
            owned.emplace_back(item->Entry->Id, item->Level);
        EXPECT_THAT(owned,
                    UnorderedElementsAre(Pair(Rookie_s_Armor, 6), Pair(Rookie_s_Headband, 4), Pair(Iron_Helm, 1)));

        EXPECT_THROW(Items()->EarnEquipment(EntryOf(EquipmentEnum{9999}), {}), Error);
        Earn(Rookie_s_Headband);
        // The rows are the armour, the headband, the helm, the vanished item, which is still in
        // the save, and the headband just earned.
        EXPECT_EQ(game.Await(EquipmentDao::GetEquipmentData()).size(), 5u) << "the same seed must not repeat a GUID";
    });
}

// Found with `UPDATE EquipmentDao SET Tier=-1`, which the file's check passes: the inventory came up empty, with an
// unhandled failure for the set's missing bonuses over and over. A tier or level that no play gives is the unknown
// item that a vanished one is, named once.
TEST_F(InventoryRestart, AnItemWhoseTierOrLevelNoPlayGivesIsUnknownAndNamedOnce) {
    Launch([](GameHarness& game) {
        game.Boot();
        game.Await(Items()->WearEquipment(Earn(Rookie_s_Armor, 6, EquipmentTier::Good)));
        Earn(Rookie_s_Headband, 4);
        Earn(Iron_Helm, 5);
        Earn(Fox_s_Knuckles, 2);
    });
    Launch([](GameHarness& game) {
        // The save is changed on disk before this launch boots, so the game meets the damage when
        // it first reads its items.
        SqlConnection file(Application::DataFolder() + "/CloudData.db");
        // One kind of damage for each item: a tier below the range, one above it, and a level out
        // of reach. The knuckles are left as they were and have to come through.
        const std::pair<const char*, EquipmentEnum> damages[] = {
            {"Tier = -1", Rookie_s_Armor}, {"Tier = 9", Rookie_s_Headband}, {"Level = 100000", Iron_Helm}};
        for (const auto& [change, id] : damages) {
            // The change names a column, which a statement cannot take as a bound value, so it is
            // put into the text; the id is bound.
            file.Execute(QString("UPDATE EquipmentDao SET %1 WHERE Id = ?").arg(change), {id});
        }
        game.ExpectError("no play can make");
        game.Boot();
        EXPECT_EQ(game.Await(Items()->GetEquippedEquipments()).Health, nullptr);
        // Read twice to show that a second reading gives the same answer and reports nothing
        // again: three messages in the end, one for each damaged item.
        for (int reading = 0; reading < 2; ++reading) {
            std::vector<EquipmentEnum> known;
            int unknown = 0;
            for (const auto& item : game.Await(Items()->LoadAndGetEveryEquipment())) {
                // The void cast gives both branches the same type, as push_back returns nothing.
                item->IsKnown() ? known.push_back(item->Entry->Id) : void(++unknown);
            }
            EXPECT_THAT(known, ElementsAre(Fox_s_Knuckles));
            EXPECT_EQ(unknown, 3);
            // The plain listing leaves unknown items out, unlike the one above that returns every
            // row.
            EXPECT_EQ(game.Await(Items()->LoadAndGetEquipments(Character::None)).size(), 1u);
        }
        EXPECT_EQ(game.Logged("no play can make").size(), 3);
    });
}

// The catalogue's entries load as the game comes to need them. After a restart the inventory has loaded those of the
// items in the save, and no others; the items it reads hold the catalogue's own entries.
TEST_F(InventoryRestart, OnlyTheEntriesOfTheItemsInTheSaveAreLoadedAsItStarts) {
    Launch([](GameHarness& game) {
        game.Boot();
        game.Await(Items()->WearEquipment(Earn(Rookie_s_Armor)));
        Earn(Iron_Helm, 3);
        Earn(Iron_Helm);
        Earn(Rift_Claw);
    });
    Launch([](GameHarness& game) {
        game.Boot();
        const auto library = Items()->GetEquipmentLibrary();
        // Gathered before the test asks for any item, so it shows what the start alone has loaded.
        // Four items make three entries, as the two helms share one.
        std::vector<EquipmentEnum> loaded;
        for (const EquipmentLibraryEntry& row : library->LibraryEntries) {
            if (row.LoadedEquipmentEntry()) loaded.push_back(row.EquipmentEntry);
        }
        EXPECT_THAT(loaded, UnorderedElementsAre(Rookie_s_Armor, Iron_Helm, Rift_Claw));
        const EquipmentList items = game.Await(Items()->LoadAndGetEquipments(Character::None));
        ASSERT_EQ(items.size(), 4u);
        for (const Ref<Equipment>& item : items) {
            EXPECT_EQ(item->Entry, library->GetLoadedEquipmentEntry(item->Entry->Id));
        }
        EXPECT_EQ(game.Await(Items()->GetEquippedEquipments()).Health->Entry,
                  library->GetLoadedEquipmentEntry(Rookie_s_Armor));
    });
}

// Merge-all uses up worn items like any other. After a restart the slot that held one is empty in the save itself,
// while the item that rose and the item that was not merged are still worn.
TEST_F(InventoryRestart, MergeAllEmptiesTheSlotsOfTheWornItemsThatItUsesUp) {
    Launch([](GameHarness& game) {
        game.Boot();
        // The copy at level 6 is the one that stays, so this one and the one at level 3 are used
        // up. The Swordsman wears one that goes and the Witch the one that rises, which covers
        // both outcomes in a single merge.
        const auto usedUp = Earn(Rift_Claw, 1);
        const auto kept = Earn(Rift_Claw, 6);
        Earn(Rift_Claw, 3);
        game.Await(Items()->WearEquipment(usedUp));
        game.Await(Items()->WearEquipment(Earn(Rookie_s_Headband, 2)));
        InventoryDao::SetSlot(Character::Witch, AttributeType::Attack, kept->GUID);
        EXPECT_EQ(game.Await(Items()->MergeAllMergeableEquipments(Character::Swordsman)).MergeCount, 1);
    });
    Launch([](GameHarness& game) {
        game.Boot();
        // One GUID for each id is enough, since the two items left are of different kinds; the
        // size check makes sure of that.
        std::map<EquipmentEnum, int> guids;
        for (const auto& item : game.Await(Items()->LoadAndGetEquipments(Character::None)))
            guids[item->Entry->Id] = item->GUID;
        ASSERT_EQ(guids.size(), 2u);
        const auto slots = [&](Character hero) {
            // Reads the stored row and not the service's answer, which gives null for a slot whose
            // item it cannot find and so would look the same if the old GUID were still there. A
            // used-up item must leave 0.
            const InventoryDao row = game.Await(InventoryDao::GetInventoryByCharacter(hero)).value();
            return std::vector{row.GlovesSlotEquipment, row.HelmetSlotEquipment, row.ArmorSlotEquipment};
        };
        EXPECT_THAT(slots(Character::Swordsman), ElementsAre(0, guids[Rookie_s_Headband], 0));
        EXPECT_THAT(slots(Character::Witch), ElementsAre(guids[Rift_Claw], 0, 0));
        EXPECT_EQ(game.Await(Items()->GetEquippedEquipments(Character::Witch)).Attack->Tier, EquipmentTier::Normal);
    });
}

}  // namespace
}  // namespace vellmoor
