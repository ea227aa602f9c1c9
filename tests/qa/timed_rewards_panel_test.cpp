#include "core/game_services.h"
#include "core/time/epoch.h"
#include "idle/i_timed_reward_service.h"
#include "qa/panels/timed_rewards_test_panel_graphics.h"
#include "qa/tools_panel/qa_tools.h"
#include "support/game_test.h"

namespace vellmoor {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

class QaTimedRewardsPanel : public GameTest {
protected:
    // Opens the panel from the testers' tools and waits until its rows are filled.
    TimedRewardsTestPanelGraphics& Open() {
        OpenMainMenu();
        const auto& tools = QaTools::Tools();
        const auto tool = std::ranges::find(tools, QString("qa.timed_rewards.title"), &QaTools::Tool::name);
        if (tool == tools.end()) throw Error("The testers' tools do not list the timed rewards");
        tool->open();
        RunUntil([&] { return Find<TimedRewardsTestPanelGraphics>("TimedRewardsTestPanelGraphics"); }, "the panel");
        auto* panel = Find<TimedRewardsTestPanelGraphics>("TimedRewardsTestPanelGraphics");
        RunUntil([&] { return panel->IsSetUp(); }, "the rows");
        return *panel;
    }

    QString Text(const QString& name) const {
        const auto* label = Find<Label>(name);
        if (!label) throw Error("No label " + name);
        return label->Text();
    }

    // Each row's text of that label, in the order of the rows.
    std::vector<QString> Column(const TimedRewardsTestPanelGraphics& panel, const QString& label) const {
        std::vector<QString> texts;
        for (const auto& entry : panel.CreatedEntries()) texts.push_back(Text(entry->objectName() + "/" + label));
        return texts;
    }
};

TEST_F(QaTimedRewardsPanel, ACooldownStartedOnARowIsFlushedForEveryRow) {
    TimedRewardsTestPanelGraphics& panel = Open();
    EXPECT_THAT(Column(panel, "reward"),
                ElementsAre("UncommonChest", "RareChest", "Gold", "QuickEarningAd", "QuickEarningHc"));
    EXPECT_EQ(Text("Gold/interval"), "1d 00:00:00");
    EXPECT_EQ(Text("Gold/claims"), "3");
    EXPECT_THAT(Column(panel, "environment"), Each(QString("Valid")));

    Tap("Gold/startCooldown");
    Tap("QuickEarningHc/startCooldown");
    RunUntil([&] { return Text("QuickEarningHc/environment") == "InCooldown"; }, "the second cooldown");
    EXPECT_THAT(Column(panel, "environment"), ElementsAre("Valid", "Valid", "InCooldown", "Valid", "InCooldown"));

    Tap("flushCooldowns");
    RunUntil([&] { return Text("QuickEarningHc/environment") == "Valid"; }, "the rows to be refreshed");
    EXPECT_THAT(Column(panel, "environment"), Each(QString("Valid")));

    Tap("closeButton");
    Step();
    EXPECT_FALSE(Find("TimedRewardsTestPanelGraphics"));
}

// The last claim of an interval starts the cooldown, and the next claim is counted down to; a day on the panel's clock
// opens a new interval in every row, which the service now reads as a moved clock.
TEST_F(QaTimedRewardsPanel, ClaimsCountDownAndTheClockRefreshesEveryRow) {
    TimedRewardsTestPanelGraphics& panel = Open();

    Tap("QuickEarningHc/setToNow");
    RunUntil([&] { return Text("QuickEarningHc/claims") == "1"; }, "the first claim");
    EXPECT_EQ(Text("QuickEarningHc/environment"), "Valid");
    EXPECT_THAT(Text("QuickEarningHc/next").toStdString(), AnyOf(StartsWith("1d 00:00:00"), StartsWith("0d 23:59:")));
    Tap("QuickEarningHc/setToNow");
    RunUntil([&] { return Text("QuickEarningHc/claims") == "0"; }, "the last claim");
    EXPECT_EQ(Text("QuickEarningHc/environment"), "InCooldown");
    EXPECT_THAT(Text("QuickEarningHc/next").toStdString(), AnyOf(StartsWith("-1d 00:00:00"), StartsWith("-0d 23:59:")))
        << "A reward that cannot be claimed counts down";

    // Two taps before the first claim is saved count two.
    const QPointF claimGold = *ReachablePoint(Find("Gold/setToNow"));
    for (int tap = 0; tap < 2; ++tap) {
        Press(claimGold);
        Release(claimGold);
    }
    Advance(1);
    EXPECT_EQ(Text("Gold/claims"), "1");

    const qint64 before = Epoch::Now();
    Tap("clock/day/add");
    EXPECT_NEAR(Epoch::Now() - before, Epoch::Day, 2);
    RunUntil([&] { return std::ranges::count(Column(panel, "environment"), "TimeTravel") == 5; },
             "every row to read the moved clock");
    EXPECT_EQ(Text("QuickEarningHc/claims"), "2");
    EXPECT_THAT(Text("QuickEarningHc/next").toStdString(), StartsWith("0d 00:00:"));

    // While the sync is blocked, a time travel is not forgiven.
    EXPECT_EQ(Text("syncState"), "Ignore time travels: <color=#0F0>Yes</color>");
    Tap("toggleSync");
    EXPECT_TRUE(Get<ITimedRewardService>()->IsTimeServerSyncBlocked());
    EXPECT_EQ(Text("syncState"), "Ignore time travels: <color=#F00>No</color>");
    Tap("toggleSync");
    EXPECT_EQ(Text("syncState"), "Ignore time travels: <color=#0F0>Yes</color>");
}

}  // namespace
}  // namespace vellmoor
