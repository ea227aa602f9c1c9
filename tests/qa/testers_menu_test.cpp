#include "core/logging/i_logger.h"
#include "platform/async/time.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "qa/overlay/debug_component.h"
#include "qa/overlay/debug_console_qa_tools.h"
#include "qa/overlay/log_console.h"
#include "qa/overlay/small_components.h"
#include "qa/tools_panel/qa_tools.h"
#include "support/game_test.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {
namespace {

int toolOpened = 0;

// A tool that opens, and one that is not offered now.
[[maybe_unused]] const bool kTools = [] {
    QaTools::DeclareTool({"Test tool", [] { ++toolOpened; }});
    QaTools::DeclareTool({"Test tool, not now", [] { ++toolOpened; }, [] { return false; }});
    return true;
}();

class QaTestersMenu : public GameTest {
protected:
    void OpenMenu() {
        OpenMainMenu();
        Tap("testersButton");
        RunUntil([this] { return CanTap("testersMenu/closeButton"); }, "the testers' menu");
        // Until the menu has come in, its entries are not where they will stay.
        Advance(0.5);
    }

    // Scrolls an entry of the menu into view and taps it, as a tester would.
    void TapInMenu(const QString& name) { Tap(Reveal(name)); }

    QQuickItem* Reveal(const QString& name) {
        auto* list = Find<ScrollView>("testersMenu/menuList");
        QQuickItem* entry = list ? FindIn(list->content, name) : nullptr;
        if (!entry) throw Error("The testers' menu has no " + name);
        list->ScrollTo(entry);
        Step(2);
        return entry;
    }

    static QQuickItem* FindIn(QQuickItem* parent, const QString& name) {
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName() == name) return child;
            if (QQuickItem* found = FindIn(child, name)) return found;
        }
        return nullptr;
    }
};

// The menu runs the commands of each category by pointer, stays open for them, and closes for a tool; a tool that is
// not offered now is greyed and does nothing.
TEST_F(QaTestersMenu, RunsCommandsAndOpensTools) {
    OpenMenu();
    TapInMenu("time 5x");
    EXPECT_FLOAT_EQ(Time::Scale(), 5);
    TapInMenu("Stop time!");
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
    TapInMenu("Normal Time");
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    QQuickItem* notNow = Reveal("tool:Test tool, not now");
    EXPECT_TRUE(notNow->isVisible());
    EXPECT_FALSE(ReachablePoint(notNow)) << "Greyed, it takes no tap";
    TapAt(*ReachablePoint(Reveal("tool:Test tool")) + QPointF(0, 64));
    Step();
    EXPECT_EQ(toolOpened, 0);
    EXPECT_TRUE(Find("testersMenu"));
    TapInMenu("tool:Test tool");
    Step();
    EXPECT_EQ(toolOpened, 1);
    EXPECT_FALSE(Find("testersMenu")) << "The menu makes way for the tool";

    // The back key closes the menu, and only the menu.
    Tap("testersButton");
    RunUntil([this] { return CanTap("testersMenu/closeButton"); }, "the menu again");
    Back();
    Step();
    EXPECT_FALSE(Find("testersMenu"));
    EXPECT_FALSE(Find("PopupExitGameGraphics"));
}

// A whole category's button is named after it and opens its tool over the game once the menu has gone.
TEST_F(QaTestersMenu, CategoryButtonOpensTheSavedStateMenu) {
    OpenMenu();
    TapInMenu("Saved State Menu");
    RunUntil([this] { return Find("SavedStateMenuUI"); }, "the saved-state menu");
    EXPECT_FALSE(Find("testersMenu"));
    IgnoreErrors("FileStore|file store|Could not fetch");
}

// The log console's entries go to the clipboard by kind, or to a mail whose spaces are %20; without an address the
// export is refused with a line in the log.
TEST_F(QaTestersMenu, DebugConsoleCopiesAndExportsTheLog) {
    OpenMainMenu();
    LogConsole::Clear();
    LogInfo("Tests", "a message");
    LogWarning("Tests", "a warning & more");
    ExpectError("an error");
    LogError("Tests", "an error");
    LogConsole::Add(LogEntryKind::Assertion, "an assertion", "at the rules");

    DebugConsoleQATools::CopyFullLog();
    EXPECT_EQ(Device::ClipboardText(),
              "[Tests]a message\n\n\n[Tests]a warning & more\n\n\n[Tests]an error\n\n\n"
              "an assertion\nat the rules\n\n");
    DebugConsoleQATools::CopyErrors();
    EXPECT_EQ(Device::ClipboardText(), "[Tests]an error\n\n\nan assertion\nat the rules\n\n");
    DebugConsoleQATools::CopySelectedLog();
    EXPECT_EQ(Device::ClipboardText(), "");

    // The tester selects the warning in the console.
    Tap("testersButton");
    RunUntil([this] { return CanTap("testersMenu/closeButton"); }, "the testers' menu");
    Advance(0.5);
    TapInMenu("tool:qa.console.title");
    RunUntil([this] { return CanTap("logConsole/logEntry1"); }, "the log console");
    Tap("logConsole/logEntry1");
    DebugConsoleQATools::CopySelectedLog();
    EXPECT_EQ(Device::ClipboardText(), "[Tests]a warning & more\n\n\n");

    const qsizetype opened = Device::OpenedUrls().size();
    DebugConsoleQATools::ExportWarnings();
    EXPECT_EQ(Device::OpenedUrls().size(), opened) << "No address, no mail";
    EXPECT_EQ(Logged("the setting addresses/testers_logs holds no address").size(), 1);

    Settings::Set(DebugConsoleQATools::kRecipientSetting, "testers@vellmoor.example");
    DebugConsoleQATools::ExportWarnings();
    ASSERT_EQ(Device::OpenedUrls().size(), opened + 1);
    const QString link = Device::OpenedUrls().last().toString(QUrl::FullyEncoded);
    EXPECT_TRUE(
        link.startsWith("mailto:testers@vellmoor.example?subject=Log%20com.halvik.dadovudad.rpg.vellmoor%2C%20"))
        << link.toStdString();
    EXPECT_TRUE(link.contains("&body=%5BTests%5Da%20warning%20%26%20more%0A%0A%0A")) << link.toStdString();
    EXPECT_FALSE(link.contains('+'));
}

// The gate lets no verbose group log, so a switch reads OFF before and after a tap; the tap is logged all the same.
TEST_F(QaTestersMenu, VerboseSwitchReportsEveryToggle) {
    OpenMenu();
    auto* verbose = static_cast<VerboseToggleButton*>(Reveal("verbose:SoundFx"));
    EXPECT_EQ(verbose->label->Text(), "SoundFx: <color=red>OFF</color>");
    Tap(verbose);
    Tap(verbose);
    EXPECT_EQ(verbose->label->Text(), "SoundFx: <color=red>OFF</color>");
    EXPECT_EQ(Logged("<color=green>ON</color>: SoundFx (Verbose)").size(), 1);
    EXPECT_EQ(Logged("<color=red>OFF</color>: SoundFx (Verbose)").size(), 1);
}

// The overlay's own items exist but stay out of a screenshot; content's debug-only objects go at once.
TEST_F(QaTestersMenu, TestersItemsStayOutOfScreenshots) {
    OpenMenu();
    QQuickItem* button = Find("testersButton");
    QQuickItem* menu = Find("testersMenu");
    ASSERT_TRUE(button && menu);
    const auto hidden = DebugComponent::HideForCapture();
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(Find("logConsole")) << "A hidden console stays hidden";
    DebugComponent::ShowAfterCapture(hidden);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(Find("logConsole")) << "and is not shown after";

    const auto debugOnly = LoadQml("Item { objectName: \"debugOnly\"\nDebugComponent {} }");
    Step(2);
    EXPECT_TRUE(IsDestroyed(debugOnly.get()));
}

}  // namespace
}  // namespace vellmoor
