#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "platform/async/time.h"
#include "platform/services/desktop_notifications.h"
#include "platform/services/preferences.h"
#include "qa/tools_panel/qa_tools.h"
#include "support/battle_test.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

using testing::UnorderedElementsAreArray;

// A tester's way through the testers' tools, by pointer alone: the corner gesture opens the menu, every tool and
// whole-category button of the menu opens its window, which closes again by its close button and by the back key,
// and the game under it can be played on.
class QaTestersRoad : public BattleTest {
protected:
    void OpenMenu() {
        Tap("testersButton");
        AwaitMenu();
    }

    void AwaitMenu() {
        RunUntil([this] { return CanTap("testersMenu/closeButton"); }, "the testers' menu");
        // Until the menu has come in, its entries are not where they will stay.
        Advance(0.5);
    }

    // Three taps in corners of the screen, a frame apart.
    void TapCorners() {
        for (const QPointF corner : {QPointF(4, 956), QPointF(536, 956), QPointF(536, 4)}) TapAt(corner);
    }

    // Scrolls an entry of the menu into view and taps it.
    void TapInMenu(const QString& name) {
        auto* list = Find<ScrollView>("testersMenu/menuList");
        QQuickItem* entry = list ? FindIn(list->content, name) : nullptr;
        if (!entry) throw Error("The testers' menu has no " + name);
        list->ScrollTo(entry);
        Step(2);
        Tap(entry);
    }

    static QQuickItem* FindIn(QQuickItem* parent, const QString& name) {
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName() == name) return child;
            if (QQuickItem* found = FindIn(child, name)) return found;
        }
        return nullptr;
    }

    // The close button that the window declares, wherever it stands.
    QQuickItem* CloseButtonOf(const QString& window) const {
        QQuickItem* shown = Find(window);
        return shown ? shown->property("closeButton").value<QQuickItem*>() : nullptr;
    }

    // The window is gone, nothing holds touch, the screen under it takes taps, and the menu opens once more.
    void ExpectTheGameGoesOn(const QString& window) {
        RunUntil([&] { return !Find(window); }, window + " to close");
        RunUntil([] { return !Get<ITouchBlockerService>()->IsBlocked(); }, "touch");
        EXPECT_FALSE(Tappables().empty()) << qPrintable(DescribeState());
        EXPECT_FALSE(Find("PopupExitGameGraphics")) << "The back key went no further than the window";
        OpenMenu();
        Tap("testersMenu/closeButton");
        RunUntil([this] { return !Find("testersMenu"); }, "the menu to close");
    }
};

TEST_F(QaTestersRoad, ThreeQuickCornerTapsOpenTheMenu) {
    OpenMainMenu();
    ASSERT_FALSE(Find("testersMenu"));

    // Spread over more than half a second, the taps are only taps; the last of them starts a series of its own.
    for (const QPointF corner : {QPointF(4, 956), QPointF(536, 956), QPointF(536, 4)}) {
        TapAt(corner);
        Advance(0.3);
    }
    Advance(0.3);
    EXPECT_FALSE(Find("testersMenu"));

    TapCorners();
    AwaitMenu();
    TapInMenu("time 5x");
    EXPECT_FLOAT_EQ(Time::Scale(), 5) << "The menu the gesture opened is the working one";
    TapInMenu("Normal Time");
    Tap("testersMenu/closeButton");
    Step();
    EXPECT_FALSE(Find("testersMenu"));
    EXPECT_EQ(Get<IScreenFlowController>()->GetCurrentScreenName(), Screens::MainMenu);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    EXPECT_TRUE(CanTap("playButton"));
}

// Each entry of the menu that opens a window, by the window it shows. Every tool that the menu lists has a row.
struct Road {
    QString entry;
    QString window;
    // The log console covers the lower half of the screen alone, and the game above it goes on: the back key stays
    // the screen's.
    bool takesTheBackKey = true;
    // A message that the window opens with, to be read first.
    QString message;
};

const Road kRoads[] = {
    {"tool:qa.console.title", "logConsole", false},
    {"tool:qa.challenges.title", "ChaosChallengeTestPanelGraphics"},
    {"tool:qa.panels.bundles.title", "OfferBundlesTestPanelGraphics"},
    {"tool:qa.panels.track.title", "ProgressionTrackTestPanelGraphics"},
    {"tool:qa.panels.quests.title", "QuestsTestPanelGraphics"},
    {"tool:qa.panels.clock.title", "ClockTestPanelGraphics"},
    {"tool:qa.timed_rewards.title", "TimedRewardsTestPanelGraphics"},
    {"tool:qa.panels.tokens.title", "EquipTokenTestPanelGraphics"},
    {"tool:qa.mockups.enemy_tool", "EnemySpeechMockup"},
    {"tool:qa.currency_popup.tool", "CurrencyToHudTestPopup"},
    {"tool:qa.mockups.cards_tool", "CardMockup"},
    {"Saved State Menu", "SavedStateMenuUI", true, "savedStateOk"},
    {"Tracker", "TrackerTool"},
};
constexpr auto kCardMockup = "tool:qa.mockups.cards_tool";

TEST_F(QaTestersRoad, EveryToolOpensFromTheMenuAndIsLeftByItsCloseButtonOrTheBackKey) {
    QStringList listed;
    // The game's tools are named by their texts; other tests declare tools of their own.
    for (const QaTools::Tool& tool : QaTools::Tools()) {
        if (tool.name.startsWith("qa.")) listed << "tool:" + tool.name;
    }
    QStringList covered;
    for (const Road& road : kRoads) {
        if (road.entry.startsWith("tool:")) covered << road.entry;
    }
    EXPECT_THAT(covered, UnorderedElementsAreArray(listed)) << "A tool the menu lists has no row here";

    InstallDownloads();
    OpenMainMenu();
    // The saved-state menu asks the file store for the saves kept there; the reporter has no tracker to ask.
    // The timed rewards' rows name a reward that the config leaves out.
    IgnoreErrors("FileStore|file store|Could not fetch|issue tracker|token");

    // Away from a battle the card mockup is listed but takes no tap.
    OpenMenu();
    auto* list = Find<ScrollView>("testersMenu/menuList");
    QQuickItem* cards = FindIn(list->content, kCardMockup);
    ASSERT_TRUE(cards);
    list->ScrollTo(cards);
    Step(2);
    EXPECT_FALSE(ReachablePoint(cards)) << "No battle, no card mockup";
    Tap("testersMenu/closeButton");
    for (const Road& road : kRoads) {
        if (road.entry == kCardMockup) continue;
        for (const bool byBackKey : {false, true}) {
            if (byBackKey && !road.takesTheBackKey) continue;
            SCOPED_TRACE(road.entry.toStdString() + (byBackKey ? ", back key" : ", close button"));
            OpenMenu();
            TapInMenu(road.entry);
            if (!road.message.isEmpty()) Tap(road.message);
            RunUntil([&] { return CloseButtonOf(road.window) && ReachablePoint(CloseButtonOf(road.window)); },
                     road.window);
            EXPECT_FALSE(Find("testersMenu")) << "The menu makes way for the tool";
            Advance(0.5);
            byBackKey ? Back() : Tap(CloseButtonOf(road.window));
            ExpectTheGameGoesOn(road.window);
            if (road.entry == "tool:qa.mockups.enemy_tool") {
                RunUntil([] { return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::MainMenu; },
                         "the main menu");
            }
        }
    }
}

// In a battle the card mockup opens from the menu, and either way out gives the battle back.
TEST_F(QaTestersRoad, TheCardMockupOpensFromTheMenuInABattle) {
    Start(BattleSetup{});
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        OpenMenu();
        TapInMenu(kCardMockup);
        RunUntil([&] { return CanTap("CardMockup/closeButton"); }, "the card mockup");
        Advance(0.5);
        byBackKey ? Back() : Tap("CardMockup/closeButton");
        ExpectTheGameGoesOn("CardMockup");
        EXPECT_TRUE(CanAct());
        EXPECT_TRUE(CanTap("endTurn"));
    }
}

// Every reminder the game knows, in the players' language and in each language, and the lone test reminder.
const QStringList kRules = {"notification_patrol",  "notification_daily",   "notification_first_battle",
                            "notification_witch",   "notification_world_1", "notification_world_2",
                            "notification_world_3", "notification_world_4", "notification_world_5"};

// Tapped in the menu, each "Notifications" button schedules its reminders anew, 30 seconds from the tap.
TEST_F(QaTestersRoad, TheNotificationButtonsScheduleEveryReminderThirtySecondsAhead) {
    OpenMainMenu();
    const QStringList languages = Get<ILocalization>()->Languages();
    ASSERT_THAT(languages, UnorderedElementsAreArray({"en", "es"}));
    const auto inEveryLanguage = [&](const QStringList& keys) {
        QStringList ids;
        for (const QString& key : keys) {
            for (const QString& language : languages) ids << key + language;
        }
        return ids;
    };
    struct Row {
        QString button;
        QStringList ids;
    };
    std::vector<Row> rows = {{"30s Local", {"Test"}}, {"All 30s (Current Language)", kRules}};
    for (int number = 1; number <= 6; ++number) {
        rows.push_back({QString("Notification %1, All Languages").arg(number), inEveryLanguage({kRules[number - 1]})});
    }
    rows.push_back({"All 30s (All Languages)", inEveryLanguage(kRules)});

    const auto fireTimeOf = [](const QString& id) -> std::optional<QDateTime> {
        for (const auto& waiting : DesktopNotifications::Scheduled()) {
            if (waiting.id == Preferences::GetInt(id, 0)) return waiting.notification.fireTime;
        }
        return std::nullopt;
    };

    OpenMenu();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button.toStdString());
        std::map<QString, int> before;
        for (const QString& id : row.ids) before[id] = Preferences::GetInt(id, 0);
        const QDateTime tapped = Time::UtcNow();
        TapInMenu(row.button);
        Step(2);
        const QDateTime done = Time::UtcNow();
        ASSERT_TRUE(Find("testersMenu")) << "The menu stays open for its commands";
        for (const QString& id : row.ids) {
            const std::optional<QDateTime> fires = fireTimeOf(id);
            ASSERT_TRUE(fires) << id.toStdString();
            EXPECT_NE(Preferences::GetInt(id, 0), before[id]) << id.toStdString() << " is scheduled anew";
            EXPECT_GE(*fires, tapped.addSecs(30).addMSecs(-999)) << id.toStdString();
            EXPECT_LE(*fires, done.addSecs(30)) << id.toStdString();
        }
    }
    EXPECT_EQ(DesktopNotifications::Scheduled().size(), 1 + kRules.size() * (1 + languages.size()))
        << "Each reminder waits once";
}

}  // namespace
}  // namespace vellmoor
