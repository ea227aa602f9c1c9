#include "core/game_services.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/package/quest_progress_event.h"
#include "quests/package/quest_progress_save.h"
#include "quests/package/quest_service.h"
#include "quests/quest_providers.h"
#include "quests/quest_service_wrapper.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using Objective = QuestObjectiveEnum;

QuestConfig Config(const QString& id, const QString& objective, int target, const QString& reward = "DailyFame") {
    return {id, "title", "description", {objective, target}, {{reward, 10}}};
}

// A service of the package over the save's table, as the game makes them.
Ref<QuestService> MakeService(GameHarness& game, const QString& context, std::vector<QuestConfig> quests) {
    return game.Await(
        QuestService::Create(context,
                             std::make_shared<RemoteConfigQuestProvider>(AvailableQuestsConfig{std::move(quests)},
                                                                         std::make_shared<QuestObjectiveProvider>(),
                                                                         std::make_shared<QuestRewardProvider>()),
                             std::make_shared<AllQuestPicker>(), Get<IDatabaseService>()->GetDatabaseProvider()));
}

// "id progress status" of each row that the save holds of those quests.
QStringList Rows(GameHarness& game, const QStringList& ids) {
    QStringList rows;
    for (const QuestObjectiveDao& row : game.Await(GameDatabase()->GetTable<QuestObjectiveDao>())) {
        if (ids.contains(row.QuestId)) {
            rows << QString("%1 %2 %3 %4")
                        .arg(row.QuestId, row.QuestContext)
                        .arg(row.CurrentProgress)
                        .arg(EnumName(row.CurrentClaimStatus));
        }
    }
    return rows;
}

using QuestPackage = GameTest;

// Two contexts share one table: a pick starts only its own context over, and a new service finds its active quests
// in the rows, quests of the list that have none waiting for the next pick.
TEST_F(QuestPackage, APickStartsOnlyItsContextOverAndTheSaveRestoresTheActiveQuests) {
    Boot();
    const auto one = MakeService(*this, "one", {Config("a", "DailyChest", 3)});
    const auto two = MakeService(*this, "two", {Config("b", "DailyChest", 5)});
    EXPECT_TRUE(one->ActiveQuests().empty());
    one->PickNewActiveQuestsAndStartTracking(7);
    two->PickNewActiveQuestsAndStartTracking(0);
    Get<IQuestServiceWrapper>()->RaiseEvent(Objective::DailyChest, 2, false);
    EXPECT_THAT(Rows(*this, {"a", "b"}), testing::UnorderedElementsAre("a one 2 Waiting", "b two 2 Waiting"));

    one->PickNewActiveQuestsAndStartTracking(0);
    EXPECT_THAT(Rows(*this, {"a", "b"}), testing::UnorderedElementsAre("a one 0 Waiting", "b two 2 Waiting"));

    const auto again = MakeService(*this, "two", {Config("c", "DailyChest", 1), Config("b", "DailyChest", 5)});
    ASSERT_EQ(again->ActiveQuests().size(), 1);
    EXPECT_EQ(again->ActiveQuests()[0]->Id(), "b");
    EXPECT_EQ(again->ActiveQuests()[0]->Objective().TrackedValueCurrentAmount(), 2);
    EXPECT_EQ(again->AllAvailableQuests().size(), 2);
}

// A raise reaches the listeners there when it began, in their order, and each entry as often as it was added.
TEST_F(QuestPackage, AChannelIsOneObjectForItsNameAndARaiseCallsWhoListenedAsItBegan) {
    QuestProgressEvent& channel = QuestProgressEvent::Find("TestChannel");
    EXPECT_EQ(&channel, &QuestProgressEvent::Find("TestChannel"));
    EXPECT_NE(&channel, &QuestProgressEvent::Find("OtherChannel"));
    QStringList heard;
    const int first = 0, second = 0, late = 0;
    channel.RegisterListener(&first, [&](int quantity) {
        heard << QString("first %1").arg(quantity);
        channel.UnregisterListener(&second);
        channel.RegisterListener(&late, [&](int) { heard << "late"; });
    });
    channel.RegisterListener(&second, [&](int quantity) { heard << QString("second %1").arg(quantity); });
    channel.RegisterListener(&first, [&](int) { heard << "first again"; });
    channel.Raise(3);
    EXPECT_EQ(heard, QStringList({"first 3", "second 3", "first again"}));

    heard.clear();
    channel.UnregisterListener(&first);
    channel.UnregisterListener(&late);
    channel.UnregisterListener(&late);
    channel.Raise(1);
    EXPECT_EQ(heard, QStringList({"first again"}));
}

// The package's own events are sent only to a quest service that is registered as such, which the game's is not.
TEST_F(QuestPackage, ProgressIsToldToARegisteredQuestServiceAndAnUnknownQuestIsWarnedOf) {
    Boot();
    const auto service = MakeService(*this, "one", {Config("a", "DailyChest", 3)});
    service->PickNewActiveQuestsAndStartTracking(0);
    Get<IQuestServiceWrapper>()->RaiseEvent(Objective::DailyChest, 1, false);
    Advance(0.5);
    EXPECT_THAT(SentEvents("hv_quest_progressed"), testing::IsEmpty());

    GameServices::RegisterService<IQuestService>(service);
    Get<IQuestServiceWrapper>()->RaiseEvent(Objective::DailyChest, 4, false);
    Get<IQuestServiceWrapper>()->RaiseEvent(Objective::DailyChest, 1, false);
    GameServices::DeregisterService<IQuestService>();
    Advance(0.5);
    EXPECT_EQ(SentEvents("hv_quest_progressed"), QStringList({"quest_id=a, quest_new_progress=3"}));
    EXPECT_EQ(SentEvents("hv_quest_completed"), QStringList({"quest_id=a"}));

    service->ProgressSave()->SetQuestStatus("nobody", ClaimStatus::Claimed);
    EXPECT_EQ(service->ProgressSave()->GetQuestClaimStatus("nobody"), ClaimStatus::Waiting);
    EXPECT_EQ(Logged("[HalvikQuests]Could not find quest with id: nobody").size(), 2);
    EXPECT_THAT(Rows(*this, {"nobody"}), testing::IsEmpty());
}

// Each objective has its channel, by which any raiser reaches the quests that count it.
TEST_F(QuestPackage, EveryObjectiveHasAChannelOfItsOwn) {
    Boot();
    const auto paths = Get<IQuestServiceWrapper>()->ObjectiveIdToEventPath();
    std::set<QString> names;
    for (const Objective objective : EnumValues<Objective>()) {
        ASSERT_TRUE(paths.contains(objective)) << EnumName(objective).toStdString();
        names.insert(paths.at(objective));
    }
    EXPECT_EQ(names.size(), paths.size());
    EXPECT_EQ(paths.at(Objective::DefeatBoss), "QuestProgressBossDefeatedEvent");
    EXPECT_EQ(paths.at(Objective::IapBought), "QuestProgressIAPBoughtEvent");
    EXPECT_EQ(paths.at(Objective::ShopItemBought), "QuestProgressStoreItemsEvent");

    const auto service = MakeService(*this, "one", {Config("a", "PatrolClaim", 3)});
    service->PickNewActiveQuestsAndStartTracking(0);
    QuestProgressEvent::Find(paths.at(Objective::PatrolClaim)).Raise(2);
    EXPECT_EQ(service->ActiveQuests()[0]->Objective().TrackedValueCurrentAmount(), 2);
}

// An objective or a reward that the game does not know fails the making of the quests, and says which.
TEST_F(QuestPackage, AnUnknownObjectiveOrRewardFailsTheQuestsWithItsLog) {
    Boot();
    struct Case {
        QuestConfig quest;
        QStringList errors;
    };
    for (const Case& test :
         {Case{Config("a", "Moon", 1),
               {"Failed to get quest objective: isValidObjectiveIdFalse - isValidPath False",
                "Could not find objective: Moon"}},
          Case{Config("a", "defeatBoss", 1), {"isValidObjectiveIdFalse", "Could not find objective: defeatBoss"}},
          Case{Config("a", "DefeatBoss", 1, "Gold"), {"GetRewardFromConfig: Unrecognized reward id Gold"}}}) {
        SCOPED_TRACE(test.errors.back().toStdString());
        for (const QString& error : test.errors) ExpectError(error);
        const AllAvailableQuests quests = {{}, {{test.quest}}};
        EXPECT_THROW(Await(QuestServiceWrapper::Create(quests, {})), Error);
        EXPECT_THAT(MissingErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace vellmoor
