/*
 * Drives chest boxes through draws, grants and pity counters, and checks which group of items wins
 * and when its item reaches the inventory. Several tests provide two archives, the counter
 * thresholds and a box of two groups, before the game boots, then load the box by name and draw
 * from it. The counts live in the gacha service under their ids and not in the box, so a reloaded
 * or copied box goes on counting where the last draw stopped, and the expected tiers depend on the
 * order of the calls.
 */
#include "content/archives/bundle_resources.h"
#include "core/game_services.h"
#include "economy/gacha/chest_provider.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/gacha/gacha_box_cloner.h"
#include "economy/gacha/gacha_service.h"
#include "economy/rewards/generic_reward.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

// Tier 0 is all that chance ever gives. Pity forces tier 2 on the third draw; only the witch can wear that item.
void BootWithBox(GameHarness& game) {
    // A counter has to be declared here, as the service reports an unknown id as an error. No
    // group of the box below names "best"; it waits for the test that adds one.
    Archives::Provide("gacha/pity-system",
                      {{"PityCountersConfig.json", R"({"type": "PityCountersConfig", "PityCounterDatas": [
        {"PityCounterId": "good", "ForceDropThreshold": 3}, {"PityCounterId": "best", "ForceDropThreshold": 3}]})"}});
    // With weight 0 the second group loses any roll against the first and comes up through its
    // counter instead. "good" both selects and resets it: three draws count 1, 2, 3, the third
    // forces the group, and the count falls back to 0.
    Archives::Provide("box", {{"Box.json", R"({"type": "GachaBoxConfig", "ResultGroups": [
        {"type": "EquipmentGroup", "Items": ["Rookie_s_Armor"], "ResultsTier": 0, "Weight": 1},
        {"type": "EquipmentGroup", "Items": ["Cat_Witch_s_Hat"], "ResultsTier": 2, "Weight": 0,
         "SelectionPityCounterIds": ["good"], "ResetPityCounterIds": ["good"]}]})"}});
    game.Boot();
}

Ref<GachaBoxConfig> Box() {
    return BundleResources::LoadAsset<GachaBoxConfig>("box", "Box");
}

// Draws without executing the results, so the counters move but nothing is earned. The cast is to
// a reference and throws std::bad_cast for a group without a tier.
std::vector<int> DrawTiers(const GachaBoxConfig& box, int draws) {
    std::vector<int> tiers;
    for (int i = 0; i < draws; ++i) {
        tiers.push_back(
            dynamic_cast<TieredGachaResultGroup&>(*box.DrawResultEntry().SelectedEntryResultGroup).ResultsTier);
    }
    return tiers;
}

using GachaRestart = RestartTest;

TEST_F(GachaRestart, APityCounterCarriesOverAndForcesItsItemIntoTheInventory) {
    Launch([](GameHarness& game) {
        BootWithBox(game);
        EXPECT_THAT(DrawTiers(*Box(), 2), ElementsAre(0, 0));
    });
    // This launch finds the save of the first, with "good" at 2. The draw for the chest raises it
    // to 3, which forces tier 2 and resets the count: two changes, in that order.
    Launch([](GameHarness& game) {
        BootWithBox(game);
        QStringList states;
        Get<IGachaService>()->OnPityCounterChange.Subscribe(
            Owner::Forever(), [&](const QString&, PityCounterState state) { states << state.ToString(); });
        const auto chest =
            ChestPopupRewardData::GiveItemAndCreate(*Box(), GachaBoxRarity::Rare, AnalyticsSourceType::StoreItem);
        EXPECT_EQ(chest.EquipTier, 2);
        EXPECT_THAT(states, ElementsAre("3/3", "0/3"));

        game.Advance(1);
        const auto items = game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::Witch));
        // The two draws of the first launch were never executed, so the forced item is alone.
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0]->Entry->Id, EquipmentEnum::Cat_Witch_s_Hat);
        EXPECT_EQ(items[0]->Tier, EquipmentTier::Good);
    });
}

using Gacha = GameTest;

// A drawn item is earned as it is drawn once the box's entries have loaded, as every reward loads them before its
// draw; drawn before, its grant goes on by itself and earns it once the entry has loaded.
TEST_F(Gacha, ADrawnItemIsEarnedWithTheDrawOnceItsEntryHasLoaded) {
    BootWithBox(*this);
    const auto library = Get<IInventoryService>()->GetEquipmentLibrary();
    int earned = 0;
    // The subscription is bound to this object, which is declared after the counter and so
    // destroyed before it.
    const Lifetime listening;
    Get<IInventoryService>()->OnEarnEquipment.Subscribe(listening, [&](const Ref<Equipment>&) { ++earned; });
    // The first half of the test means something only while the entry is not loaded yet.
    ASSERT_EQ(library->GetLoadedEquipmentEntry(EquipmentEnum::Rookie_s_Armor), nullptr);

    Box()->DrawResultEntry().ExecuteResult();
    EXPECT_EQ(earned, 0) << "the grant waits for the entry";
    RunUntil([&] { return earned == 1; }, "the item to be earned");

    Await(EquipmentGachaEntry::LoadEquipmentEntries(*Box()));
    EXPECT_NE(library->GetLoadedEquipmentEntry(EquipmentEnum::Cat_Witch_s_Hat), nullptr) << "every item of the box";
    // One draw is already counted, so these are the second to fourth, and the middle one is forced
    // by pity. Each must raise `earned` at once, to 2, 3 and 4, with no step of the game in
    // between.
    for (int draw = 0; draw < 3; ++draw) {
        Box()->DrawResultEntry().ExecuteResult();
        EXPECT_EQ(earned, 2 + draw) << "the pity draw too";
    }
}

TEST_F(Gacha, TheHighestPriorityWinsAndAnOverruledCounterStaysDue) {
    BootWithBox(*this);
    const auto box = Box();
    // A copy, so that the new tier, priority and counter leave the group it came from as it was.
    // Its weight stays 0.
    const auto best = std::static_pointer_cast<TieredGachaResultGroup>(box->ResultGroups[1]->Clone());
    best->ResultsTier = 3;
    best->Priority = 5;
    best->SelectionPityCounterIds = best->ResetPityCounterIds = QStringList{"best"};
    box->ResultGroups.push_back(best);
    // On the third draw both counters stand at 3; priority 5 wins and resets "best" alone. "good"
    // goes on to 4 and takes the fourth draw, which leaves nothing due on the fifth.
    EXPECT_THAT(DrawTiers(*box, 5), ElementsAre(0, 0, 3, 2, 0));

    box->ResultGroups[0]->Priority = 6;
    // "best" stood at 2 after the fifth draw. These three raise it to 3, 4 and 5, yet the ordinary
    // group now outranks it, so it is never reset and runs past its threshold.
    EXPECT_THAT(DrawTiers(*box, 3), ElementsAre(0, 0, 0));
    EXPECT_EQ(Get<IGachaService>()->GetPityCounterState("best"), (PityCounterState{5, 3}));
}

TEST_F(Gacha, AGroupThatAHeroCopyEmptiedIsNeverChosen) {
    BootWithBox(*this);
    // The selected hero cannot wear the hat, so the copy's second group is empty and is passed
    // over even on the third and fourth draws, when its counter is due.
    EXPECT_THAT(DrawTiers(*GachaBoxCloner::CloneSelectedHeroEntries(Box()), 4), ElementsAre(0, 0, 0, 0));
    // The copy's draws counted to 4 without a reset, so the first draw from the full box is
    // forced.
    EXPECT_THAT(DrawTiers(*Box(), 1), ElementsAre(2));
    // For the witch it is the first group that drops out. The hat's group is then chosen in spite
    // of its weight of 0 and a counter at only 1 and 2 of 3.
    EXPECT_THAT(DrawTiers(*GachaBoxCloner::CloneEntriesForHero(Box(), Character::Witch), 2), ElementsAre(2, 2));
}

TEST_F(Gacha, EveryRollLandsOnAGroupWithWeight) {
    std::vector<Ref<GachaResultGroup>> groups;
    for (const int weight : {0, 1, 3, 0}) groups.emplace_back(std::make_shared<GachaResultGroup>())->Weight = weight;
    // The roll is a percentage of the total weight, here 4, so the group of weight 1 covers 0 up
    // to but not including 25 and the group of weight 3 the rest. Both ends are tried because the
    // groups of weight 0 lie there: 0 must not land on the first, nor 100 on the last.
    for (const auto& [roll, index] : {std::pair{0.0f, 1}, {24.9f, 1}, {25.0f, 2}, {100.0f, 2}}) {
        EXPECT_EQ(PickWeightedGroup(groups, roll), groups[index]) << roll;
    }
}

TEST_F(Gacha, RemoteThresholdsOverrideCountersButAddNone) {
    Boot();
    // The first list declares the counters and the second overrides thresholds: "b" goes from 20
    // to 4, while "c", which is only in the second, stays unknown and yields an empty state.
    const auto service = Await(GachaService::Create({{"a", 10}, {"b", 20}}, {{"b", 4}, {"c", 1}}));
    EXPECT_EQ(service->GetPityCounterState("a"), (PityCounterState{0, 10}));
    EXPECT_EQ(service->IncrementPityCounter("b", 2), (PityCounterState{2, 4}));
    ExpectError("No PityCounterData found for PityCounterId c");
    EXPECT_EQ(service->IncrementPityCounter("c", 2), PityCounterState{});
}

TEST_F(Gacha, TheShippedChestsOpenInEveryWorld) {
    Boot();
    const auto rewards = BundleResources::LoadAllAssets<ChestReward>("gacha/chests");
    // Without any rewards the loops below would pass without opening a chest.
    ASSERT_FALSE(rewards.empty());
    for (int world = 1; world <= 6; ++world) {
        Await(Get<IProgressionManager>()->UpdateRunHighscore(Character::Swordsman, {.ReachedWorld = world}));
        for (const auto& reward : rewards) {
            const auto chests = Await(reward->GiveAndGetAnimationCacheData(2, AnalyticsSourceType::StoreItem, {}));
            ASSERT_EQ(chests.ChestPopupRewardDatas.size(), 2);
            EXPECT_TRUE(chests.ChestPopupRewardDatas[1].Equipment);
        }
    }
    // Copying looks every item up in the catalogue, and drawing every counter in their list.
    for (const auto& box : BundleResources::LoadAllAssets<GachaBoxConfig>("gacha/chests")) {
        for (const Character hero : {Character::Swordsman, Character::Witch}) {
            EXPECT_NO_THROW(GachaBoxCloner::CloneEntriesForHero(box, hero)->DrawResultEntry());
        }
    }
}

TEST_F(Gacha, AChestWithoutABoxFailsAndLetsGoOfTheTouch) {
    Boot();
    // Booting may still hold the touch; waiting here makes the last check speak of the chest
    // alone.
    RunUntil([] { return !Get<ITouchBlockerService>()->IsBlocked(); });
    const auto reward = std::make_shared<ChestReward>();
    reward->Provider = std::make_shared<HighestWorldChestProvider>();
    ExpectError("No Chest setup for index");
    EXPECT_THROW(Await(reward->GiveAndGetAnimationCacheData(1, AnalyticsSourceType::StoreItem, {})), Error);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
}

}  // namespace
}  // namespace vellmoor
