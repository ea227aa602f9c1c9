#include "core/game_services.h"
#include "economy/i_credits.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "platform/services/i_billing_sdk.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/quest_config.h"
#include "run/i_progression_manager.h"
#include "support/equipment.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/player/campaign.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

void Earn(EquipmentEnum id) {
    const auto inventory = Get<IInventoryService>();
    inventory->EarnEquipment(EntryOf(id), EquipmentTier::Worn);
}

// From a save in which every badge of the hub has cause to show, two runs of a career: each thing a player does
// between runs is done at least once, all of it by pointer, and the test purchase that the billing service asks
// about is cancelled, so that no real money is paid.
TEST_F(GameTest, ACareerDoesWhatEachBadgeAsksBetweenRunsAndPaysNoRealMoney) {
    Campaign campaign(*this, {.playsOn = true, .outfits = true, .runes = "buy", .challenges = true, .career = true}, 1);
    // World 3 reached: the chapter chests of worlds 1 and 2 are ready, the challenges and the track open.
    SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3});
    const auto progression = Get<IProgressionManager>();
    for (int run = 0; run < 3; ++run) Await(progression->IncrementCharacterRuns());
    // Coins for a rune, a wooden chest beyond it, and levels; three helmets to merge.
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 8000, "test");
    for (int helm = 0; helm < 3; ++helm) Earn(EquipmentEnum::Iron_Helm);
    // A daily quest done, waiting for its claim.
    const auto quests = Get<IQuestServiceWrapper>();
    ASSERT_FALSE(quests->ActiveQuests(QuestType::Daily).empty());
    const Ref<IQuest> quest = quests->ActiveQuests(QuestType::Daily).front();
    const QString objective = quest->ViewParams().IconPath.sliced(QString("QuestIcon_").size());
    quests->RaiseEvent(*ParseEnum<QuestObjectiveEnum>(objective), quest->Objective().ObjectiveAmount(), true);
    // A purchase with real money asked for, as a stray tap on an offer would.
    const std::vector<BillingProduct> products = Get<IBillingSdk>()->Products();
    ASSERT_FALSE(products.empty());
    Get<IBillingSdk>()->InitiatePurchase(products.front().id);

    campaign.PlayRun();
    campaign.PlayRun();

    const QJsonObject report = campaign.Report();
    const QJsonObject career = report["career"].toObject();
    for (const char* done :
         {"quests_claimed", "patrol_claims", "timed_rewards_claimed", "chapter_chests_claimed", "store_chests_bought",
          "runes_bought", "merges", "upgrades", "challenge_runs", "purchases_refused"}) {
        EXPECT_GE(career[done].toInt(), 1) << done;
    }
    EXPECT_EQ(career["real_money_spent"].toInt(), 0);
    EXPECT_EQ(report["runs"].toInt(), 2);
    EXPECT_EQ(report["worlds"]["3"]["runs"].toInt(), 2);
    EXPECT_EQ(Player::Screen(), QString(Screens::WorldSelector));
}

}  // namespace
}  // namespace vellmoor
