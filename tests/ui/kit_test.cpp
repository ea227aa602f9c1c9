/*
 * Drives the basic controls with simulated touches and checks what they report: clicks, toggles,
 * tab choices, scroll offsets and countdown ends. Clicks are gathered by name in one list, so a
 * single comparison at the end of a test shows both what was clicked and what wrongly was. The
 * duration formatters are tested without the engine, as they only turn seconds into text.
 */
#include "core/time/epoch.h"
#include "platform/animation/animator.h"
#include "platform/async/time.h"
#include "support/engine_test.h"
#include "ui/kit/button.h"
#include "ui/kit/scroll_view.h"
#include "ui/kit/tabs.h"
#include "ui/time/countdown_label_graphics.h"
#include "ui/time/time_span_formatter.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

class Kit : public EngineTest {
protected:
    void CountClicks(const QString& name) {
        Find<Button>(name)->OnClick.Subscribe(life, [this, name] { clicks << name; });
    }

    Lifetime life;
    QStringList clicks;
};

// The button is disabled between press and release, then tapped while disabled: neither may click
// it or the larger button behind it. After it is enabled again, a drag that ends outside it does
// not click either, so the last tap gives the only entry.
TEST_F(Kit, ADisabledButtonDoesNothingAndShieldsWhatLiesBehindIt) {
    LoadQml("Button { id: behind; width: 540; height: 960; TextButton { id: buy; text: 'Buy' } }");
    CountClicks("behind");
    CountClicks("buy");
    auto* buy = Find<Button>("buy");

    Press({50, 30});
    buy->SetInteractable(false);
    Release({50, 30});
    TapAt({50, 30});
    EXPECT_FALSE(CanTap("buy") || buy->IsPressed());
    buy->SetInteractable(true);
    DragFrom({50, 30}, {400, 400});
    Tap("buy");
    EXPECT_THAT(clicks, ElementsAre("buy"));
}

TEST_F(Kit, TogglesAndTabsReportOnlyThePlayersChanges) {
    LoadQml("Column { ToggleSwitch { id: music } TabBar { id: tabs; keys: ['ui.yes', 'ui.no'] } }");
    std::vector<int> changes;
    Find<Toggle>("music")->OnToggled.Subscribe(life, [&](bool on) { changes.push_back(on); });
    // Ten is added to a tab's index to keep it apart from the toggle's 0 and 1. The two changes
    // made by code report nothing, nor does the tap on tab1, which is already chosen, leaving 0,
    // 1, 10 and 11.
    Find<Tabs>("tabs")->OnSelected.Subscribe(life, [&](int index) { changes.push_back(10 + index); });
    Find<Toggle>("music")->SetOn(true);
    Find<Tabs>("tabs")->SetCurrent(1);
    for (const char* name : {"music", "music", "tab1", "tab0", "tab1"}) Tap(name);
    EXPECT_THAT(changes, ElementsAre(0, 1, 10, 11));
}

TEST_F(Kit, AListScrollsByDragAndWheelWithoutClickingItsEntries) {
    const auto list = LoadQml<ScrollView>("ScrollList { width: 300; height: 400; TextButton { id: first } }");
    CountClicks("first");
    std::vector<Ref<Button>> entries;
    for (int count = 0; count < 20; ++count) entries.push_back(list->Add<Button>("TextButton"));
    Step();

    Wheel({50, 40}, -2);
    Advance(1);
    EXPECT_GT(list->Offset(), 30);
    list->SetOffset(-100);
    // The drag starts on an entry and moves 58 up, so it has to scroll the list and must not count
    // as a click.
    DragFrom({50, 70}, {50, 12});
    Advance(2);
    EXPECT_GT(list->Offset(), 20);
    EXPECT_THAT(clicks, testing::IsEmpty());

    list->ScrollTo(entries[10].get());
    // The entry is brought to the middle of the view: a point 33 down in it lies at 200 of 400.
    // The last entry cannot get there, so the list stops at its greatest offset.
    EXPECT_EQ(entries[10]->mapToItem(list.get(), {0, 33}).y(), 200);
    list->ScrollTo(entries.back().get());
    EXPECT_EQ(list->Offset(), list->MaxOffset());
    list->Clear();
    Advance(1);
    EXPECT_EQ(list->Offset(), 0);
}

TEST_F(Kit, APopupOpensInThePauseAndOnlyItsOutsideCountsAsOutside) {
    const auto frame = LoadQml("PopupFrame { title: 'Settings' }");
    auto* animator = frame->property("animator").value<Animator*>();
    auto* panel = frame->property("panel").value<QQuickItem*>();
    // With game time stopped, the opening animation must still run to its end, or the wait for it
    // would never finish.
    Time::SetScale(0);
    animator->Play("in-setup");
    EXPECT_EQ(panel->opacity(), 0);
    Await(animator->PlayAndWait("in"));
    EXPECT_EQ(panel->opacity() * panel->scale(), 1);

    CountClicks("outsideButton");
    CountClicks("closeButton");
    // This tap lands on the panel itself and must reach neither button; the one at 900 is below
    // the panel.
    TapAt({270, 480});
    Tap("closeButton");
    TapAt({270, 900});
    EXPECT_THAT(clicks, ElementsAre("closeButton", "outsideButton"));
}

TEST(DurationFormatters, PickTheirPatternAndCountHours) {
    TimeSpanDynamicDurationFormatter dynamic;
    EXPECT_THROW(dynamic.GetDisplayTime(1), Error);
    // Each limit is exclusive: 59 takes the first pattern and 60 the second. A duration beyond the
    // last limit, such as 100000, keeps the last pattern.
    dynamic.formats = {{60, "'A'"}, {3600, "'B'"}, {86400, "'C'"}};
    QString picked;
    for (const int seconds : {59, 60, 3599, 3600, 100000}) picked += dynamic.GetDisplayTime(seconds);
    EXPECT_EQ(picked, "ABBCC");
    // 90125 seconds are one day, 1 hour, 2 minutes and 5 seconds. The simple form leaves the day
    // out, while the other counts it as 24 more hours.
    EXPECT_EQ(TimeSpanSimpleFormatter().GetDisplayTime(90125), "1h 2m 5s");
    EXPECT_EQ(TimeSpanTotalHoursFormatter().GetDisplayTime(90125), "25:2m 5s");
}

TEST_F(Kit, ACountdownKeepsTimeAndIsReplacedByTheNext) {
    const auto timer = LoadQml<CountdownLabelGraphics>("CountdownLabel { timeFormatter: 'Full' }");
    QStringList finished;
    timer->StartCountDown(1, [&] { finished << "replaced"; });
    // A negative time finishes during the call, and its callback starts the next countdown, which
    // must survive the return from the outer one.
    timer->StartCountDown(-5, [&] {
        finished << "at once";
        timer->StartCountDown(100, [&] { finished << "restarted"; });
    });
    EXPECT_EQ(timer->label->Text(), "0h 1m 40s");

    Time::SetScale(7);
    // At scale 7 this passes 99.5 of the 100 seconds. The half second left shows as 1s, so the
    // label reaches zero only when the time is up.
    Advance(99.5 / 7);
    EXPECT_EQ(timer->label->Text(), "0h 0m 1s");
    Advance(1);
    EXPECT_EQ(timer->label->Text(), "0h 0m 0s");
    EXPECT_THAT(finished, ElementsAre("at once", "restarted"));
}

}  // namespace
}  // namespace vellmoor
