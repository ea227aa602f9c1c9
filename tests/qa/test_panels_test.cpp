/*
 * Opens the testers' panels through the tools registry and works them by taps, then compares the
 * labels with the services behind them. OpenTool finds a tool by name, calls its open function and
 * waits for one more panel of the wanted type, so several may be open at once. The sections cover
 * equip tokens, offer bundles, the behaviour common to all panels, the progression track, quests,
 * the game clock and the testers' loaded values. Clock tests measure the game clock against the
 * harness's own time, and the token and currency tests read balances from ICredits.
 */
#include <QPointer>
#include <limits>

#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "modes/i_progression_track_service.h"
#include "modes/progression_track_data.h"
#include "platform/async/time.h"
#include "platform/records/json.h"
#include "platform/text/format.h"
#include "qa/panels/clock_test_panel_graphics.h"
#include "qa/panels/equip_token_test_panel_graphics.h"
#include "qa/panels/offer_bundles_test_panel_graphics.h"
#include "qa/panels/progression_track_test_panel_graphics.h"
#include "qa/panels/qa_test_values.h"
#include "qa/panels/quests_test_panel_graphics.h"
#include "qa/tools_panel/qa_tools.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/quest_config.h"
#include "storage/i_persistent_data.h"
#include "support/game_test.h"
#include "support/remote_values.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The testers' panels, opened as the testers' menu opens them and worked by taps.
class QaPanels : public GameTest {
protected:
    // Calls the open function of the tool of that name, and steps until the panel is up.
    template <class Panel>
    Panel& OpenTool(const QString& name) {
        // The name is the tool's registered key, compared exactly; an unknown one throws here
        // instead of running into the wait below.
        const auto& tools = QaTools::Tools();
        const auto tool = std::ranges::find(tools, name, &QaTools::Tool::name);
        if (tool == tools.end()) throw Error("No tool named " + name);
        // Counted before opening, because a panel of the same type may already be up and would end
        // the wait at once.
        const size_t before = FindAll<Panel>().size();
        tool->open();
        RunUntil([&] { return FindAll<Panel>().size() > before; }, name);
        Advance(0.3);
        // The last one found is taken as the one just opened.
        return *FindAll<Panel>().back();
    }

    // The text of a label on screen; a hidden one says nothing.
    QString Text(const QString& name) {
        // Gives an empty string for a label that is not found, so a wait on a text can poll before
        // the panel has filled itself.
        const Label* label = Find<Label>(name);
        return label ? label->Text() : QString();
    }
};

// ---- The equip-token panel ----

double Balance(Credits token) {
    return Get<ICredits>()->GetCreditValue(token);
}

// The lifetime total is kept apart from the balance, in the persistent data under "cumulative_"
// and the token's name, such as cumulative_WitchEquipTokenHP.
qint64 Lifetime(Credits token) {
    return Get<IPersistentData>()->GetValue<qint64>("cumulative_" + EnumName(token));
}

TEST_F(QaPanels, TokensChangeRowByRowOnTheEquipTokenPanel) {
    InstallDownloads();
    Boot();
    auto& panel = OpenTool<EquipTokenTestPanelGraphics>("qa.panels.tokens.title");
    std::vector<QString> rows;
    for (const auto& entry : panel.Entries()) rows.push_back(EnumName(entry->Token()));
    EXPECT_THAT(rows, ElementsAre("SwordsmanEquipTokenAtk", "SwordsmanEquipTokenDef", "SwordsmanEquipTokenHP",
                                  "WitchEquipTokenAtk", "WitchEquipTokenDef", "WitchEquipTokenHP"));

    // A row starts at a quantity of 1, so two steps make 3. The Def row is updated without a step
    // and gets 1.
    Tap("SwordsmanEquipTokenAtk/add");
    Tap("SwordsmanEquipTokenAtk/add");
    Tap("SwordsmanEquipTokenAtk/update");
    Tap("SwordsmanEquipTokenDef/update");
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenAtk), 3);
    EXPECT_EQ(Lifetime(Credits::SwordsmanEquipTokenAtk), 3);
    EXPECT_EQ(Text("SwordsmanEquipTokenAtk/current"), "Current Value:\n3");
    EXPECT_EQ(Text("SwordsmanEquipTokenAtk/lifetime"), "Lifetime Value:\n3");

    // A typed negative quantity takes tokens away, from the balance and from the lifetime total alike.
    Find("SwordsmanEquipTokenAtk/quantityField/input")->setProperty("text", "-2");
    // 3 - 2 = 1 for both values. The lifetime figure is therefore a running sum that can fall, not
    // a record of the most ever held.
    Tap("SwordsmanEquipTokenAtk/update");
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenAtk), 1);
    EXPECT_EQ(Text("SwordsmanEquipTokenAtk/lifetime"), "Lifetime Value:\n1");

    // One step down from the first quantity is 0, which changes nothing, and the row says so.
    Tap("SwordsmanEquipTokenHP/subtract");
    EXPECT_EQ(Find("SwordsmanEquipTokenHP/quantityField/input")->property("text").toString(), "0");
    Tap("SwordsmanEquipTokenHP/update");
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenHP), 0);
    EXPECT_EQ(Lifetime(Credits::SwordsmanEquipTokenHP), 0);
    EXPECT_EQ(Text("SwordsmanEquipTokenHP/message"), "A quantity of 0 changes nothing.");

    // A reset clears its own token; the other rows keep their values and their texts.
    Tap("SwordsmanEquipTokenAtk/reset");
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenAtk), 0);
    EXPECT_EQ(Lifetime(Credits::SwordsmanEquipTokenAtk), 0);
    EXPECT_EQ(Text("SwordsmanEquipTokenAtk/current"), "Current Value:\n0");
    // Still the 1 from the first round of taps.
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenDef), 1);
    EXPECT_EQ(Text("SwordsmanEquipTokenDef/current"), "Current Value:\n1");
}

TEST_F(QaPanels, ARandomGrantRefreshesEveryRowAndARowsUpdateOnlyItself) {
    InstallDownloads();
    Boot();
    auto& panel = OpenTool<EquipTokenTestPanelGraphics>("qa.panels.tokens.title");
    // Reads the rows' own labels in panel order, to compare with balances taken fresh from the
    // service.
    const auto shown = [&] {
        QStringList texts;
        for (const auto& entry : panel.Entries()) texts << entry->currentValueLabel->Text();
        return texts;
    };
    // The split of a random grant over the tokens cannot be foretold, so the tests check sums.
    const auto total = [&](std::initializer_list<Credits> tokens) {
        double sum = 0;
        for (const Credits token : tokens) sum += Balance(token);
        return sum;
    };

    // A change made behind the panel's back shows only where the panel refreshes.
    Get<ICredits>()->AddCredits(Credits::WitchEquipTokenHP, 7, "test");
    // Adds the starting quantity of 1 to its own row. The witch's HP row goes on showing 0
    // although its balance is already 7.
    Tap("SwordsmanEquipTokenAtk/update");
    EXPECT_EQ(Text("WitchEquipTokenHP/current"), "Current Value:\n0");

    Tap("randomWitch");
    // The 7 added directly and the 10 of the grant make 17, wherever the 10 fell. The swordsman's
    // tokens stay at the single one from the update.
    EXPECT_EQ(total({Credits::WitchEquipTokenAtk, Credits::WitchEquipTokenDef, Credits::WitchEquipTokenHP}), 17);
    EXPECT_EQ(total({Credits::SwordsmanEquipTokenAtk, Credits::SwordsmanEquipTokenDef, Credits::SwordsmanEquipTokenHP}),
              1);
    Tap("randomAny");
    // 17 + 1 + another 10 = 28 over all six tokens, whichever hero the second grant went to.
    EXPECT_EQ(total({Credits::SwordsmanEquipTokenAtk, Credits::SwordsmanEquipTokenDef, Credits::SwordsmanEquipTokenHP,
                     Credits::WitchEquipTokenAtk, Credits::WitchEquipTokenDef, Credits::WitchEquipTokenHP}),
              28);
    QStringList expected;
    for (const auto& entry : panel.Entries()) {
        // The balance is a double and the label shows a whole number, hence the cast.
        expected << Format("Current Value:\n{0}", static_cast<qint64>(Balance(entry->Token())));
    }
    EXPECT_EQ(shown(), expected);
}

// What a tester types in a quantity field, and what an update then applies. The typed text stays in the field, and
// the row's message follows the field and the last update.
TEST_F(QaPanels, AQuantityFieldTakesOnlyWholeNumbersOfThirtyTwoBits) {
    Boot();
    // A starting balance of 10 leaves something to take away, and is what the first case below
    // counts from.
    Get<ICredits>()->AddCredits(Credits::SwordsmanEquipTokenHP, 10, "test");
    OpenTool<EquipTokenTestPanelGraphics>("qa.panels.tokens.title");
    QQuickItem* field = Find("SwordsmanEquipTokenHP/quantityField/input");
    const auto message = [&] { return Text("SwordsmanEquipTokenHP/message"); };
    // The first case sets 4, and none of the invalid texts after it replaces that value, so the
    // same ending fits all of them.
    const QString usesFour = " Update applies the last valid quantity, 4.";
    const QString range = " is beyond what a quantity can hold (from -2147483648 to 2147483647)." + usesFour;
    // The sentence gives the amount taken as a positive number: takes(-6) speaks of a quantity of
    // -6 that takes 6 away.
    const auto takes = [](int quantity) {
        return Format("A quantity of {0} takes {1} away from the balance and the lifetime total.", quantity, -quantity);
    };
    // An empty saysAfterUpdate means that the update leaves the message as it was after typing.
    struct Case {
        QString typed;
        QString saysAtOnce;
        double balanceAfterUpdate;
        QString saysAfterUpdate;
    };
    // In order: each case types, then taps update, from the balance that the case before left.
    for (const Case& step : std::vector<Case>{
             {"4", "", 14, ""},
             {"lots", "\"lots\" is not a whole number." + usesFour, 18, ""},
             {"99999999999", "99999999999" + range, 22, ""},
             {"-2147483649", "-2147483649" + range, 26, ""},
             {"", "The field is empty." + usesFour, 30, ""},
             {" -6 ", takes(-6), 24, ""},
             {"-50", takes(-50), 24, "Only 24 to take away, not 50: nothing was taken."},
         }) {
        SCOPED_TRACE(step.typed.toStdString());
        // Setting the property stands in for typing; the message has to follow it before any
        // update is tapped.
        field->setProperty("text", step.typed);
        EXPECT_EQ(message(), step.saysAtOnce);
        Tap("SwordsmanEquipTokenHP/update");
        // From 10, the valid 4 makes 14, and four invalid texts each apply that 4 again: 18, 22,
        // 26, 30. Then " -6 ", blanks ignored, leaves 24. Taking 50 from 24 is refused whole, with
        // no partial taking.
        EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenHP), step.balanceAfterUpdate);
        EXPECT_EQ(field->property("text").toString(), step.typed) << "The field keeps what was typed";
        EXPECT_EQ(message(), step.saysAfterUpdate.isEmpty() ? step.saysAtOnce : step.saysAfterUpdate);
    }

    // The refusal was the last update's: once there are tokens enough, the same quantity is taken.
    Get<ICredits>()->AddCredits(Credits::SwordsmanEquipTokenHP, 30, "test");
    Tap("SwordsmanEquipTokenHP/update");
    // 24 + 30 = 54, and 54 - 50 leaves 4.
    EXPECT_EQ(Balance(Credits::SwordsmanEquipTokenHP), 4);
    EXPECT_EQ(message(), takes(-50));

    // The steppers stop at either end of what a quantity can hold.
    for (const auto& [typed, button] :
         std::vector<std::pair<QString, QString>>{{"2147483647", "add"}, {"-2147483648", "subtract"}}) {
        // At the limit the stepper leaves the text as it is; it neither wraps round to the other
        // sign nor reports an error in the field.
        field->setProperty("text", typed);
        Tap("SwordsmanEquipTokenHP/" + button);
        EXPECT_EQ(field->property("text").toString(), typed) << button.toStdString();
    }
    // The field still holds the lowest value from the loop's last round, and a step inwards from
    // there works as usual.
    Tap("SwordsmanEquipTokenHP/add");
    EXPECT_EQ(field->property("text").toString(), "-2147483647");
}

TEST_F(QaPanels, TheOfferBundlePanelListsTheFiveBundles) {
    Boot();
    auto& panel = OpenTool<OfferBundlesTestPanelGraphics>("qa.panels.bundles.title");
    QStringList names;
    for (const auto& entry : panel.Entries()) names << entry->bundleLabel->Text();
    // Order counts here as well as the names.
    EXPECT_THAT(names, ElementsAre("Starter", "Struggle2", "Struggle3", "Struggle4", "Struggle5"));
}

// ---- The framework ----

TEST_F(QaPanels, APanelOpensByItsArchiveAsOftenAsAskedAndClosesWhole) {
    Boot();
    OpenTool<OfferBundlesTestPanelGraphics>("qa.panels.bundles.title");
    auto& second = OpenTool<OfferBundlesTestPanelGraphics>("qa.panels.bundles.title");
    ASSERT_EQ(FindAll<OfferBundlesTestPanelGraphics>().size(), 2);
    // Two panels with five bundles each. If the second one had filled the first, the sum would be
    // the same but the first would hold ten.
    EXPECT_EQ(FindAll<OfferBundlesTestEntryGraphics>().size(), 10) << "Each panel fills itself";

    // A QPointer turns null when its object is destroyed, so it can be asked about the row after
    // the panel has gone; a plain reference could not.
    const QPointer<OfferBundlesTestEntryGraphics> row = second.Entries().front().get();
    Tap("closeButton");
    Step();
    EXPECT_EQ(FindAll<OfferBundlesTestPanelGraphics>().size(), 1);
    EXPECT_TRUE(IsDestroyed(row)) << "Its rows go with it";
    OpenTool<OfferBundlesTestPanelGraphics>("qa.panels.bundles.title");
    Back();
    Step();
    EXPECT_EQ(FindAll<OfferBundlesTestPanelGraphics>().size(), 1) << "The back key closes the panel on top";
    EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::ExitGamePopup)) << "and only the panel";

    // Declares an archive whose template does not exist, for the last of the three cases below.
    TestPanelGraphics::DeclareArchive("qa/panel/broken", "NoSuchTestCanvas");
    // Three ways to fail: an archive that was not declared, a known archive asked for another
    // panel's template, and a declared archive without a template to build.
    for (const auto& [archive, templateName] : std::vector<std::pair<QString, QString>>{
             {"qa/panel/missing", "OfferBundlesTestCanvas"},
             {"qa/panel/offer-bundles", "QuestsTestCanvas"},
             {"qa/panel/broken", "NoSuchTestCanvas"},
         }) {
        EXPECT_THROW(Await(TestPanelGraphics::InstantiatePanel(archive, templateName)), Error) << archive.toStdString();
    }
    Step();
    // The one left is the first panel opened in this test; both later ones were closed.
    EXPECT_EQ(FindAll<TestPanelGraphics>().size(), 1) << "A failed open makes no panel";
}

// A popup that the game opens over a panel is the tester's to answer first; one that was open before stays under it.
// A new screen, or the same one made again, takes the panel away.
TEST_F(QaPanels, APanelMakesWayForAPopupOpenedOverItAndGoesWithItsScreen) {
    OpenMainMenu();
    const auto flow = Get<IScreenFlowController>();
    // Gives popups and panels time to finish opening or closing before the next check.
    const auto settle = [&] { Advance(0.5); };
    auto& panel = OpenTool<OfferBundlesTestPanelGraphics>("qa.panels.bundles.title");
    Await(flow->PushPopup(Screens::ExitGamePopup));
    settle();
    // Hidden but not destroyed, so the reference still holds. It must not be used after the back
    // key closes the panel further down.
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(CanTap("denyButton")) << "The popup is on top";
    Back();
    settle();
    EXPECT_FALSE(flow->IsPopupOpen(Screens::ExitGamePopup)) << "and takes the back key";
    EXPECT_TRUE(CanTap("closeButton")) << "The panel shows again once the popup has gone";
    Back();
    settle();
    EXPECT_TRUE(FindAll<TestPanelGraphics>().empty());

    // The same pair in the other order: the popup first, then the panel over it.
    Await(flow->PushPopup(Screens::ExitGamePopup));
    settle();
    OpenTool<OfferBundlesTestPanelGraphics>("qa.panels.bundles.title");
    EXPECT_FALSE(CanTap("denyButton")) << "A popup open before the panel stays under it";
    Back();
    settle();
    EXPECT_TRUE(FindAll<TestPanelGraphics>().empty());
    EXPECT_TRUE(flow->IsPopupOpen(Screens::ExitGamePopup)) << "The back key closed the panel alone";
    // The popup is dismissed so that the part about screens starts with nothing else open.
    Tap("denyButton");
    settle();

    // Held by QPointer because the reload destroys the panel behind the test's back.
    const QPointer<QQuickItem> overMenu = &OpenTool<OfferBundlesTestPanelGraphics>("qa.panels.bundles.title");
    Await(flow->ReloadScreen());
    settle();
    EXPECT_TRUE(IsDestroyed(overMenu)) << "The screen made again takes the panel";
    const QPointer<QQuickItem> overCampaign = &OpenTool<OfferBundlesTestPanelGraphics>("qa.panels.bundles.title");
    OpenCampaign();
    EXPECT_TRUE(IsDestroyed(overCampaign)) << "So does a new screen";
}

// ---- The progression-track panel ----

TEST_F(QaPanels, ATrackUpgradeIsGivenAndShowsWhenThePanelOpensAgain) {
    Boot();
    const auto track = Get<IProgressionTrackService>();
    auto& panel = OpenTool<ProgressionTrackTestPanelGraphics>("qa.panels.track.title");
    EXPECT_EQ(Text("selectedHero"), "Swordsman");
    // A row without a rune: its set-up and its button leave it as the template made it.
    TestUpgradesEntriesDisplayer& list = *panel.upgradesEntriesDisplayer;
    // Made from the list's own template, so the row is of the same kind as the real ones.
    const auto bare = list.upgradesHolder->Add<TrackUpgradeTestEntryGraphics>(list.upgradeTestEntryGraphicsTemplate);
    bare->Setup(Character::Swordsman, nullptr);
    bare->GiveUpgrade();
    EXPECT_EQ(bare->upgradeIdLabel->Text(), "");
    EXPECT_TRUE(Logged("Giving Upgrade").empty());
    // Removed before the rows are counted, or this one alone would satisfy the check that the
    // panel has entries.
    Destroy(bare);
    Step();
    const auto& entries = FindAll<TrackUpgradeTestEntryGraphics>();
    ASSERT_FALSE(entries.empty());
    // The breakdown is filled in after the panel has opened, so the test waits for its first
    // words.
    RunUntil([&] { return Text("Attack/breakdown").startsWith("Base: + "); }, "the breakdown");
    // Each line of a breakdown ends in a line break, so one break means one line.
    EXPECT_EQ(Text("Attack/breakdown").count('\n'), 1) << "Only the base, with no rune owned";
    // A slot with nothing worn: the stat with and without equipment is the same.
    EXPECT_EQ(Text("Attack/final"), Text("Attack/noEquipment"));

    // The first rune of the lane raises a stat; give it.
    const auto sections = track->GetTrackSectionCachesForCurrentCharacter();
    // Held by its own reference, since the test closes the panel and opens another while still
    // using the configuration.
    const Ref<const TrackUpgradeConfig> first = sections->front().UpgradeCaches.front().Config;
    // The rest of the test needs a reward that raises a stat. The cast gives null for any other
    // kind, and the test then stops here.
    const auto* reward = dynamic_cast<const StatUpgradeReward*>(first->upgradeReward.get());
    ASSERT_TRUE(reward);
    const QString row = EnumName(reward->Attribute());
    // Asks the service anew at every call, so it shows the gift even while the open panel still
    // has the old figures.
    const auto increment = [&] {
        return Await(track->GetStatsIncrement(Character::Swordsman)).GetStatValue(reward->Attribute());
    };
    const int before = increment();
    // The button is named after the upgrade's id, which picks out one row among all the runes.
    Tap(first->UpgradeId() + "/give");
    Advance(0.5);
    EXPECT_EQ(increment(), before + first->UpgradeIncreasedAmount());
    EXPECT_EQ(Logged("Giving Upgrade " + first->UpgradeId()).size(), 1);
    EXPECT_EQ(Text(row + "/breakdown").count('\n'), 1) << "The open panel is not refreshed";

    // Labels are looked up by name and both panels would use the same ones, so the old panel is
    // closed before the new one opens.
    Tap("closeButton");
    OpenTool<ProgressionTrackTestPanelGraphics>("qa.panels.track.title");
    RunUntil([&] { return Text(row + "/breakdown").count('\n') == 2; }, "the new breakdown");
    EXPECT_THAT(Text(row + "/breakdown").toStdString(), testing::StartsWith("Base: + "));
    // Section 1 is the second line, the one that the given rune adds under the base.
    EXPECT_THAT(Text(row + "/breakdown").section('\n', 1, 1).toStdString(),
                testing::EndsWith(": + " + std::to_string(first->UpgradeIncreasedAmount())));
}

// ---- The quests panel ----

using Objective = QuestObjectiveEnum;

// A single objective with its target and a single reward of 10 in the given fame currency.
QuestConfig Config(const QString& id, Objective objective, int target, const QString& fame) {
    return {id, "title", "description", {EnumName(objective), target}, {{fame, 10}}};
}

// Returns text so that a quest that is not active gives "none", which cannot be mistaken for a
// progress of 0.
QString Progress(QuestType type, const QString& id) {
    for (const auto& quest : Get<IQuestServiceWrapper>()->ActiveQuests(type)) {
        if (quest->Id() == id) return QString::number(quest->Objective().TrackedValueCurrentAmount());
    }
    return "none";
}

TEST_F(QaPanels, QuestProgressIsRaisedByTheQuantityAndALoginOnceAGameDay) {
    // The targets of 9 and 5 are higher than the test ever reaches, so neither quest completes on
    // the way.
    const AllAvailableQuests quests = {{{Config("bosses", Objective::DefeatBoss, 9, "DailyFame")}},
                                       {{Config("days", Objective::DailyLogin, 5, "WeeklyFame")}}};
    // Set before Boot, so that the quest service finds these quests when it starts.
    SetRemoteValue("AllAvailableQuests", JsonText(ToJson(quests)));
    SetRemoteValue("QuestMilestones", JsonText(ToJson(QuestMilestoneRemoteConfig{{{10}, {10}, {10}}, {{50}}})));
    Boot();
    // The new day's reset would count that day's login by itself.
    Get<IQuestServiceWrapper>()->SetCanResetQuest(false);
    OpenTool<QuestsTestPanelGraphics>("qa.panels.quests.title");
    // Rows are there for objectives without an active quest too: eighteen rows against two quests.
    EXPECT_EQ(FindAll<QuestTestEntryGraphics>().size(), 18);

    Tap("DefeatBoss/add");
    Tap("DefeatBoss/add");
    // The quantity starts at 1, and two steps make 3, which is also the progress that follows.
    EXPECT_EQ(Text("DefeatBoss/quantity"), "3");
    Tap("DefeatBoss/progress");
    EXPECT_EQ(Progress(QuestType::Daily, "bosses"), "3");
    for (int i = 0; i < 4; ++i) Tap("DefeatBoss/subtract");
    // 3 - 4 = -1: the stepper itself goes below zero, and it is the progress button that refuses
    // such a quantity.
    EXPECT_EQ(Text("DefeatBoss/quantity"), "-1");
    Tap("DefeatBoss/progress");
    EXPECT_EQ(Progress(QuestType::Daily, "bosses"), "3") << "A quantity below 1 raises nothing";
    // The steppers stop at the least that a quantity can hold.
    Find<QuestTestEntryGraphics>("DefeatBoss")->ChangeQuantity(std::numeric_limits<int>::min());
    // One less than the minimum of an int would overflow, so the text has to stay where it is.
    Tap("DefeatBoss/subtract");
    EXPECT_EQ(Text("DefeatBoss/quantity"), "-2147483648");

    // Today's login was counted when today's quests began. The harness starts on a Wednesday, so a day on the clock
    // stays in the week.
    const QString today = Progress(QuestType::Weekly, "days");
    Tap("DailyLogin/progress");
    EXPECT_EQ(Progress(QuestType::Weekly, "days"), today) << "Once a day";
    // The quests panel is closed while the clock moves and opened anew afterwards.
    Tap("closeButton");
    OpenTool<ClockTestPanelGraphics>("qa.panels.clock.title");
    Tap("day/add");
    Tap("closeButton");
    OpenTool<QuestsTestPanelGraphics>("qa.panels.quests.title");
    // Tapped twice on the new day, and the expected progress still rises by one only.
    Tap("DailyLogin/progress");
    Tap("DailyLogin/progress");
    EXPECT_EQ(Progress(QuestType::Weekly, "days"), QString::number(today.toInt() + 1))
        << "and once again the next day of the game clock";
}

// ---- The clock ----

qint64 RealNow() {
    // The harness's time in seconds, which the clock panel does not move. Subtracting it from
    // Epoch::Now() gives the shift that the panel has made.
    return Time::UtcNow().toSecsSinceEpoch();
}

TEST_F(QaPanels, TheClockMovesADayForwardAndShowsItEverySecond) {
    Boot();
    OpenTool<ClockTestPanelGraphics>("qa.panels.clock.title");
    // Parses the label each time; a text that is no number would read as 0 and fail the
    // comparisons.
    const auto shown = [&] { return Text("clock/epoch").toLongLong(); };
    // The display is renewed once a second, so it may trail the clock by up to one second.
    EXPECT_LE(Epoch::Now() - shown(), 1);

    Tap("day/add");
    EXPECT_EQ(Epoch::Now() - RealNow(), Epoch::Day);
    EXPECT_GE(shown() - RealNow(), Epoch::Day - 1) << "The tap shows the new time at once";
    Tap("hour/subtract");
    Tap("minute/subtract");
    // The steps add up: one day forward, then an hour and a minute back, which is 86400 - 3600 -
    // 60 = 82740 seconds.
    EXPECT_EQ(Epoch::Now() - RealNow(), Epoch::Day - Epoch::Hour - Epoch::Minute);

    // The display follows the clock by itself, once a second.
    const qint64 before = shown();
    // Three and a half seconds hold at least three renewals, wherever in its second the display
    // stood at the start.
    Advance(3.5);
    EXPECT_GE(shown(), before + 3);
    EXPECT_LE(Epoch::Now() - shown(), 1);

    Tap("clock/reset");
    EXPECT_EQ(Epoch::Now(), RealNow());
    // A reset does more than bring the shift to zero: it also ends the debug state of the clock.
    EXPECT_FALSE(Epoch::IsDebug);
}

TEST_F(QaPanels, TheClockGoesToATypedMomentThatExists) {
    Boot();
    OpenTool<ClockTestPanelGraphics>("qa.panels.clock.title");
    QQuickItem* field = Find("moment/input");
    // In turn: a day that February lacks, a thirteenth month, an hour past 23, a date in another
    // form, and nothing at all.
    for (const QString typed : {"2027-02-30 10:00", "2027-13-01 10:00", "2027-03-01 24:00", "1 March 2027", ""}) {
        SCOPED_TRACE(typed.toStdString());
        field->setProperty("text", typed);
        Tap("goToMoment");
        EXPECT_THAT(Text("message").toStdString(), HasSubstr("is no date and time that exists in the form "
                                                             "yyyy-MM-dd HH:mm. The clock did not move."));
        // After each refusal the game clock still equals the harness's time, so no part of a wrong
        // entry was applied.
        EXPECT_EQ(Epoch::Now(), RealNow());
    }

    field->setProperty("text", "2027-03-01 12:30");
    Tap("goToMoment");
    // The typed moment is read as UTC with zero seconds, whatever the zone of the machine.
    const qint64 target = QDateTime(QDate(2027, 3, 1), QTime(12, 30), Qt::UTC).toSecsSinceEpoch();
    EXPECT_EQ(Epoch::Now(), target);
    EXPECT_EQ(PackageEpoch::Now(), Epoch::Now()) << "The income vault's clock is the game clock";
    // The label puts typographic quotes around its separators, so the text is compared as it
    // stands and not parsed as a date.
    EXPECT_EQ(Text("clock/now"),
              QStringLiteral("2027\u2019-\u201803\u2019-\u201801\u2019T\u201912\u2019:\u201930\u2019:\u201900"));
    EXPECT_EQ(Text("message"), "The game clock reads 2027-03-01 12:30 now.");
    Tap("day/add");
    EXPECT_EQ(Epoch::Now() - target, Epoch::Day) << "Steps go on from the typed moment";
}

// ---- The testers' values ----

TEST_F(QaPanels, TheTestersValuesKeepTheirDefaultsUntilLoadedAndGiveTheirCurrency) {
    Boot();
    // Without a path there are no values to load, and Instance() stays null; callers have to check
    // it before use.
    Await(QATestValues::LoadRuntimeTestValues());
    EXPECT_FALSE(QATestValues::Instance()) << "None are built in";

    // Built directly to read the defaults, as no instance exists at this point.
    const QATestValues defaults;
    EXPECT_EQ(defaults.FasterTimescale(), 4);
    EXPECT_EQ(defaults.PlayerDamage(), 200);
    EXPECT_EQ(defaults.VerboseLoggingGroupValue(), VerboseLoggingGroup::BehaviourExecution);
    EXPECT_EQ(defaults.credit, Credits::None);

    // The folder removes itself with its contents when the test ends.
    QTemporaryDir folder;
    QFile file(folder.filePath("values.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sets three fields and leaves out the time scale, which must then keep its default of 4.
    file.write(R"({"playerDamage": 35, "currencyQuantity": 120, "credit": "SoftCurrency"})");
    // Closed before loading, so that the buffered text has reached the disk when the loader opens
    // the file.
    file.close();
    Await(QATestValues::LoadRuntimeTestValues(file.fileName()));
    ASSERT_TRUE(QATestValues::Instance());
    EXPECT_EQ(QATestValues::Instance()->PlayerDamage(), 35);
    EXPECT_EQ(QATestValues::Instance()->FasterTimescale(), 4);
    // The balance is taken first, so the check holds for whatever the player starts with: the
    // file's 120 must be added in the file's currency.
    const double before = Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
    QATestValues::Instance()->AddCurrency();
    EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency), before + 120);
}

}  // namespace
}  // namespace vellmoor
