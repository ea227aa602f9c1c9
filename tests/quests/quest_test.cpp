/*
 * Boots the game with a small known list of quests and milestones, raises objective events, and
 * compares each set's progress, statuses, fame and sent events with worked values. The lists go in
 * as remote values before the boot, and the quests are then reached through IQuestServiceWrapper.
 * The restart tests call Launch several times over one save, moving options.now between launches
 * to cross a midnight or a Monday. The other tests stay in one running game and advance its time.
 * Expected states follow the order of the configured list.
 */
#include "content/localization/i_localization.h"
#include "content/remote_config/i_remote_config.h"
#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "platform/records/json.h"
#include "platform/system/error.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/quest_config.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using enum QuestType;
using Objective = QuestObjectiveEnum;

// The reward is fixed at 10 fame, so one claimed daily quest pays for exactly the first milestone
// that BootQuests sets.
QuestConfig Config(const QString& id, Objective objective, int target, const QString& fame) {
    return {id, "title", "description", {EnumName(objective), target}, {{fame, 10}}};
}

// The harness starts on a Wednesday at 10:00.
Ref<IQuestServiceWrapper> BootQuests(GameHarness& game, int dailyBosses = 3) {
    const AllAvailableQuests quests = {{{Config("bosses", Objective::DefeatBoss, dailyBosses, "DailyFame"),
                                         Config("visit", Objective::DailyLogin, 1, "DailyFame")}},
                                       {{Config("more_bosses", Objective::DefeatBoss, 9, "WeeklyFame"),
                                         Config("days", Objective::WeeklyLogin, 5, "WeeklyFame")}}};
    SetRemoteValue("AllAvailableQuests", JsonText(ToJson(quests)));
    // Requirements add up along the bar: the daily chests are reached at 10, 20 and 30 fame, the
    // single weekly one at 50.
    SetRemoteValue("QuestMilestones", JsonText(ToJson(QuestMilestoneRemoteConfig{{{10}, {10}, {10}}, {{50}}})));
    game.Boot();
    return Get<IQuestServiceWrapper>();
}

// Each quest's progress and status.
QString State(QuestType type) {
    // Boot itself counts the day's login, so "visit" reads "1 Completed" in these tests without
    // any raise.
    QStringList quests;
    for (const auto& quest : Get<IQuestServiceWrapper>()->ActiveQuests(type)) {
        quests << QString("%1 %2")
                      .arg(quest->Objective().TrackedValueCurrentAmount())
                      .arg(EnumName(quest->GetQuestClaimStatus()));
    }
    return quests.join(", ");
}

using QuestRestart = RestartTest;

TEST_F(QuestRestart, AQuestCompletesPaysFameAndStartsOverWithItsSet) {
    Launch([](GameHarness& game) {
        const auto quests = BootQuests(game);
        quests->RaiseEvent(Objective::DefeatBoss, 2);
        // A negative quantity takes nothing back: the bosses stay at 2, not 1.
        quests->RaiseEvent(Objective::DefeatBoss, -1);
        // The boot has already counted this day's login, and a second one on the same day adds
        // nothing, so "days" stays at 1.
        quests->RaiseEvent(Objective::WeeklyLogin);
        EXPECT_EQ(State(Daily), "2 Waiting, 1 Completed");
        EXPECT_EQ(State(Weekly), "2 Waiting, 1 Waiting");
    });
    Launch([](GameHarness& game) {
        const auto quests = BootQuests(game);
        // The saved 2 plus 2 stops at the daily target of 3, while the weekly quest, with a target
        // of 9, goes on to 4.
        quests->RaiseEvent(Objective::DefeatBoss, 2);
        EXPECT_EQ(State(Daily), "3 Completed, 1 Completed");
        game.Advance(1);
        // The number follows the order of completion, not the place in the list: "bosses" stands
        // first but completes after "visit", so it is 2 of 2.
        EXPECT_EQ(SentEvents("quest_fulfilled").last(),
                  "quest_id=bosses, quest_type=Daily, quest_number=2, quest_total=2");

        const auto quest = quests->ActiveQuests(Daily)[0];
        // Marking a quest as claimed pays nothing by itself; the reward is given separately. The
        // 10 fame reaches the first milestone only, so once that one is recorded as claimed none
        // is left.
        quest->SetQuestStatus(ClaimStatus::Claimed);
        quest->Rewards()[0]->Give();
        EXPECT_TRUE(quests->ExistsMilestoneToClaim(Daily));
        quests->AddClaimedMilestonePersistence(Daily, 1);
        EXPECT_FALSE(quests->ExistsMilestoneToClaim(Daily));
        quests->AddFame(Credits::WeeklyFame, 7, "test");
    });
    // Wednesday becomes Sunday: the daily set has started over, while the week still runs. Its
    // bosses stay at 4, its login count goes from 1 to 2 and its 7 fame is kept.
    options.now = options.now.addDays(4);
    Launch([](GameHarness& game) {
        const auto quests = BootQuests(game);
        quests->RaiseEvent(Objective::WeeklyLogin);
        EXPECT_EQ(State(Daily), "0 Waiting, 1 Completed");
        EXPECT_EQ(State(Weekly), "4 Waiting, 2 Waiting");
        EXPECT_THAT(quests->GetClaimedMilestoneIds(Daily), testing::IsEmpty());
        EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::DailyFame), 0);
        EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::WeeklyFame), 7);
        // On a Sunday both sets end at the same midnight.
        EXPECT_EQ(quests->RemainingTime(Weekly), quests->RemainingTime(Daily));
    });
    // Monday starts the weekly set over; the 1 is the login that this boot counted.
    options.now = options.now.addDays(1);
    Launch([](GameHarness& game) {
        BootQuests(game);
        EXPECT_EQ(State(Weekly), "0 Waiting, 1 Waiting");
    });
}

// The save keeps the progress made, and the target is applied only when it is read. A lower target
// therefore loses nothing for a later, higher one.
TEST_F(QuestRestart, SavedProgressIsMeasuredAgainstAChangedTarget) {
    Launch([](GameHarness& game) { BootQuests(game, 3)->RaiseEvent(Objective::DefeatBoss, 2); });
    Launch([](GameHarness& game) {
        BootQuests(game, 1);
        EXPECT_EQ(State(Daily), "1 Completed, 1 Completed");
    });
    Launch([](GameHarness& game) {
        // The launch before showed 1 of 1, yet the stored 2 is back under a target of 4: the
        // capped value was not written to the save.
        const auto quests = BootQuests(game, 4);
        EXPECT_EQ(State(Daily), "2 Waiting, 1 Completed");
        quests->RaiseEvent(Objective::DefeatBoss, 2);
        quests->ActiveQuests(Daily)[0]->SetQuestStatus(ClaimStatus::Claimed);
    });
    Launch([](GameHarness& game) {
        // A claimed quest no longer counts, and shows its target when that is above its progress:
        // 8, although 4 were made.
        BootQuests(game, 8)->RaiseEvent(Objective::DefeatBoss);
        EXPECT_EQ(State(Daily), "8 Claimed, 1 Completed");
    });
    // A claimed quest whose target was lowered below its progress shows the progress it made.
    Launch([](GameHarness& game) {
        // The 4 also proves that the raise in the previous launch was not stored, or this would
        // read 5.
        BootQuests(game, 2);
        EXPECT_EQ(State(Daily), "4 Claimed, 1 Completed");
    });
    Launch([](GameHarness& game) {
        // The save still holds a row for "bosses", which the list lacks: the quest is left out
        // with one log entry, and "visit" keeps its state.
        const AllAvailableQuests onlyTheVisit = {{{Config("visit", Objective::DailyLogin, 1, "DailyFame")}}, {}};
        SetRemoteValue("AllAvailableQuests", JsonText(ToJson(onlyTheVisit)));
        game.Boot();
        EXPECT_EQ(State(Daily), "1 Completed");
        EXPECT_EQ(game.Logged("no longer offered: bosses").size(), 1);
    });
}

using Quests = GameTest;

TEST_F(Quests, AResetOnTheTestersClockWaitsUntilAllowedAndHappensOnce) {
    const auto quests = BootQuests(*this);
    quests->RaiseEvent(Objective::DefeatBoss);
    // The hold must come before the clock jumps, or the set could start over at once. While held,
    // the overdue set keeps its progress and its remaining time goes below zero.
    quests->SetCanResetQuest(false);
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(2 * Epoch::Day);
    Advance(2);
    EXPECT_EQ(State(Daily), "1 Waiting, 1 Completed");
    EXPECT_LT(quests->RemainingTime(Daily), 0);

    quests->SetCanResetQuest(true);
    // Just over a second is enough for the waiting reset to happen. The raise then counts in the
    // new set: without a reset it would show 3 Completed, and a second reset during the next three
    // seconds would show 0.
    Advance(1.1);
    quests->RaiseEvent(Objective::DefeatBoss, 2);
    Advance(3);
    EXPECT_EQ(State(Daily), "2 Waiting, 1 Completed");
}

// Every configured quest is active: a go-to tag that names no place of the game only leads nowhere.
TEST_F(Quests, AQuestWhoseTagLeadsNowhereIsActiveAndCounts) {
    QuestConfig moon = Config("moon", Objective::DefeatBoss, 2, "DailyFame");
    moon.Tags = {"GoTo_Moon"};
    QuestConfig patrol = Config("patrol", Objective::PatrolClaim, 1, "DailyFame");
    // "Evening" is no go-to tag and is passed over; of the two that are, the later one wins,
    // whether or not its place exists.
    patrol.Tags = {"GoTo_Patrol", "Evening", "GoTo_Nowhere"};
    SetRemoteValue("AllAvailableQuests", JsonText(ToJson(AllAvailableQuests{{{moon, patrol}}, {}})));
    Boot();
    const auto quests = Get<IQuestServiceWrapper>();
    EXPECT_EQ(State(Daily), "0 Waiting, 0 Waiting");
    quests->RaiseEvent(Objective::DefeatBoss, 2);
    EXPECT_EQ(State(Daily), "2 Completed, 0 Waiting");
    EXPECT_EQ(quests->GetGoToTag(*quests->ActiveQuests(Daily)[0]), "GoTo_Moon");
    EXPECT_EQ(quests->GetGoToTag(*quests->ActiveQuests(Daily)[1]), "GoTo_Nowhere") << "The last of its go-to tags";
}

TEST_F(Quests, FameReportsEachNewMilestoneAndAFullBar) {
    const auto quests = BootQuests(*this);
    struct Gain {
        int fame;
        int reached;
        int unlockedEvents;
        int maxedEvents;
    };
    // The event columns are totals since the boot. Fame runs 9, 25, 30, 31: the jump to 25 passes
    // two milestones but sends one unlock event, and each gain that ends on a full bar sends
    // another maxed event, even when it reaches nothing new.
    for (const Gain gain : {Gain{9, 0, 0, 0}, {16, 2, 1, 0}, {5, 3, 2, 1}, {1, 3, 2, 2}}) {
        quests->AddFame(Credits::DailyFame, gain.fame, "test");
        Advance(0.5);
        EXPECT_EQ(quests->GetMilestoneUnlockedCount(Daily), gain.reached);
        EXPECT_EQ(SentEvents("quest_milestone_unlocked").size(), gain.unlockedEvents);
        EXPECT_EQ(SentEvents("quest_maxed").size(), gain.maxedEvents);
    }
    EXPECT_EQ(quests->GetMilestoneUnlockedCount(Weekly), 0);
    // The opened chests are kept for the two sets alone.
    EXPECT_THROW(quests->GetClaimedMilestoneIds(static_cast<QuestType>(3)), Error);
}

TEST_F(Quests, BecomeAvailableWithTheFirstStageOfWorldTwo) {
    Boot();
    // The stage matters only within world two: stage 9 of world one is not enough, and world three
    // is enough even with stage -1.
    for (const auto& [world, stage, isAvailable] :
         {std::tuple{1, 9, false}, {2, 0, false}, {2, 1, true}, {3, -1, true}}) {
        Await(Get<IProgressionManager>()->UpdateRunHighscore(Character::Swordsman, {world, world, stage}));
        EXPECT_EQ(Await(Get<IQuestServiceWrapper>()->IsQuestSystemAvailable()), isAvailable) << world << ' ' << stage;
    }
}

TEST_F(Quests, TheShippedQuestsHaveTextsAndCanFillTheirBars) {
    Boot();
    QStringList ids;
    // Both sets share one list of ids, so an id used once in each set also counts as a duplicate.
    for (const QuestType type : {Daily, Weekly}) {
        for (const auto& quest : Get<IQuestServiceWrapper>()->ActiveQuests(type)) {
            ids << quest->Id();
            for (const QString& key :
                 {quest->ViewParams().TitleLocalizationKey, quest->ViewParams().DescriptionLocalizationKey}) {
                // A text that still contains its key is taken as missing from the localization.
                EXPECT_FALSE(Localize(key, quest->Objective().ObjectiveAmount()).contains(key)) << key.toStdString();
            }
            // Only the first reward of each quest is given, so these alone must add up to the
            // set's last milestone.
            quest->Rewards().at(0)->Give();
        }
        EXPECT_EQ(Get<IQuestServiceWrapper>()->GetMilestoneUnlockedCount(type),
                  Get<IQuestServiceWrapper>()->GetMilestoneCount(type));
    }
    // An empty list would pass the duplicate check without proving anything.
    EXPECT_FALSE(ids.empty());
    EXPECT_EQ(ids.removeDuplicates(), 0);
}

// Either key, malformed, sends the quests and the milestones back to the shipped ones, and says why.
TEST_F(QuestRestart, AMalformedRemoteListOfQuestsOrMilestonesGivesWayToTheShippedOnes) {
    for (const auto& [key, value] : {std::pair{"AllAvailableQuests", R"({"DailyAvailableQuests": 3})"},
                                     {"QuestMilestones", R"({"DailyMilestones": [{"FameRequirement": "lots"}]})"}}) {
        SCOPED_TRACE(key);
        // Each key gets a data folder of its own, so the second case does not start from the first
        // one's save.
        options.dataFolder = folder.filePath(key);
        Launch([&](GameHarness& game) {
            SetRemoteValue(key, value);
            game.Boot();
            const auto remote = Get<IRemoteConfig>();
            const auto quests = IRemoteConfig::Deserialize<AllAvailableQuests>(
                "AllAvailableQuests", remote->GetDefaultValue("AllAvailableQuests"));
            const auto milestones = IRemoteConfig::Deserialize<QuestMilestoneRemoteConfig>(
                "QuestMilestones", remote->GetDefaultValue("QuestMilestones"));
            const auto wrapper = Get<IQuestServiceWrapper>();
            // Stops here when no quest is active, because front() needs at least one.
            ASSERT_FALSE(wrapper->ActiveQuests(Daily).empty());
            EXPECT_EQ(wrapper->ActiveQuests(Daily).front()->Id(),
                      quests.DailyAvailableQuests.AvailableQuests[0].QuestId);
            EXPECT_EQ(wrapper->GetMilestoneCount(Daily), milestones.DailyMilestones.size());
            EXPECT_EQ(
                game.Logged(QString("Failed to validate against schema associated with property name '%1'").arg(key))
                    .size(),
                1);
        });
    }
}

}  // namespace
}  // namespace vellmoor
