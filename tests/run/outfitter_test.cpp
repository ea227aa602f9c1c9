/*
 * Gives a campaign player a mixed stock of gear, one chest key, some coins and upgrade tokens,
 * lets an Outfitter make a single visit, and then checks the outcome. The outfitter's own report
 * is compared with the credits and the inventory, so a step that is reported but not carried out
 * can be noticed. The last part compares what is worn in the three slots with the inventory's
 * recommendation and looks at how the levels were spread.
 */
#include "support/player/outfitter.h"
#include "support/equipment.h"

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "support/game_test.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using enum EquipmentEnum;

// The new item is caught from OnEarnEquipment, so the event has to fire before EarnEquipment
// returns; otherwise the result is a null Ref. The local Lifetime bounds the subscription, whose
// lambda holds a reference to a local.
Ref<Equipment> Earn(EquipmentEnum id, EquipmentTier tier = EquipmentTier::Worn) {
    const auto inventory = Get<IInventoryService>();
    const Lifetime listening;
    Ref<Equipment> earned;
    inventory->OnEarnEquipment.Subscribe(listening, [&](Ref<Equipment> item) { earned = item; });
    inventory->EarnEquipment(EntryOf(id), tier);
    return earned;
}

// The balance rests on this bot: what it leaves worn is what a sensible player would wear.
TEST_F(GameTest, BetweenRunsTheOutfitterOpensChestsMergesWearsTheBestAndRaisesTheLowestFirst) {
    OpenCampaign();
    const auto inventory = Get<IInventoryService>();
    const auto credits = Get<ICredits>();
    // Three equal helmets at the default Worn tier are what the merge check below relies on.
    for (int i = 0; i < 3; ++i) Earn(Iron_Helm);
    const Ref<Equipment> knuckles = Earn(Rookie_s_Knuckles);
    Await(inventory->WearEquipment(knuckles));
    Earn(Fox_s_Knuckles, EquipmentTier::Good);
    const Ref<Equipment> armor = Earn(Rookie_s_Armor);
    Await(inventory->WearEquipment(armor));
    inventory->UpgradeEquipment(armor, 4);
    credits->SetCredits(EnumName(Credits::CommonChestKey), 1, "test");
    // Enough for a few levels, not for all.
    credits->SetCredits(EnumName(Credits::SoftCurrency), 400, "test");
    for (const Credits token :
         {Credits::SwordsmanEquipTokenAtk, Credits::SwordsmanEquipTokenDef, Credits::SwordsmanEquipTokenHP}) {
        credits->SetCredits(EnumName(token), 100, "test");
    }

    Player player(*this, Policy::Named("greedy", 1));
    Outfitter outfitter(*this, player);
    outfitter.Visit();

    const QJsonObject report = outfitter.Report();
    EXPECT_EQ(report["chests"].toInt(), 1);
    EXPECT_EQ(credits->GetCreditValue(Credits::CommonChestKey), 0);
    EXPECT_GE(report["merges"].toInt(), 1) << "the three helmets";
    EXPECT_GT(report["levels"].toInt(), 0);
    EXPECT_EQ(Get<IScreenFlowController>()->GetCurrentScreenName(), Screens::WorldSelector);

    // Both start outside the expected levels, so the first worn item replaces them.
    int lowest = 1000;
    int highest = 0;
    for (const AttributeType slot : {AttributeType::Attack, AttributeType::Defense, AttributeType::Health}) {
        const Ref<Equipment> worn = Await(inventory->GetEquippedEquipmentBySlot(slot));
        ASSERT_TRUE(worn) << EnumName(slot).toStdString();
        EXPECT_EQ(worn->GUID, Await(inventory->GetRecommendedItem(slot))->GUID) << EnumName(slot).toStdString();
        if (slot == AttributeType::Defense) EXPECT_GE(worn->Tier, EquipmentTier::Normal) << "the merged helmet";
        lowest = std::min(lowest, worn->Level);
        highest = std::max(highest, worn->Level);
    }
    // The knuckles put on at the start must have given way to another item.
    EXPECT_NE(Await(inventory->GetEquippedEquipmentBySlot(AttributeType::Attack))->GUID, knuckles->GUID);
    // The coins ran out before the armour's level was reached, so the others were raised towards it.
    EXPECT_LT(lowest, 5);
    EXPECT_EQ(Await(inventory->GetEquippedEquipmentBySlot(AttributeType::Health))->Level, highest);
}

}  // namespace
}  // namespace vellmoor
