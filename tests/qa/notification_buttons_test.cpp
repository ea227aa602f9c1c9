#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "platform/async/time.h"
#include "platform/services/desktop_notifications.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "qa/tools_panel/qa_tools.h"
#include "support/game_test.h"
#include "support/provide_assets.h"

namespace vellmoor {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const QStringList kRules = {"notification_patrol",  "notification_daily",   "notification_first_battle",
                            "notification_witch",   "notification_world_1", "notification_world_2",
                            "notification_world_3", "notification_world_4", "notification_world_5"};

// Runs a button of the testers' menu as the menu does: the command with the button's own arguments.
void Press(const QString& category, const QString& buttonName) {
    for (const QaTools::TaggedCommand& tagged : QaTools::Registry()) {
        for (const QaTools::Tag& tag : tagged.tags) {
            const auto* button = std::get_if<QaTools::ButtonTag>(&tag);
            if (button && button->category == category && button->buttonName == buttonName) {
                tagged.command.call(button->arguments.value_or(QaTools::Values{}));
                return;
            }
        }
    }
    throw Error("No button " + buttonName + " in " + category);
}

void PressNotifications(const QString& buttonName) {
    Press("Notifications", buttonName);
}

QStringList ButtonsOf(const QString& category) {
    QStringList names;
    for (const QaTools::TaggedCommand& tagged : QaTools::Registry()) {
        for (const QaTools::Tag& tag : tagged.tags) {
            const auto* button = std::get_if<QaTools::ButtonTag>(&tag);
            if (button && button->category == category) {
                EXPECT_EQ(QColor::fromRgbF(button->colorR, button->colorG, button->colorB), QColor(Qt::white));
                names << button->buttonName;
            }
        }
    }
    return names;
}

// What waits on the desktop under an id: its title, text and time on the player's clock.
struct Waiting {
    QString title;
    QString text;
    QString fires;
    bool operator==(const Waiting&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Waiting& waiting) {
        return out << waiting.title.toStdString() << " / " << waiting.text.toStdString() << " at "
                   << waiting.fires.toStdString();
    }
};

QString Clock(const QDateTime& time) {
    return time.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
}

std::optional<Waiting> WaitingUnder(const QString& id) {
    for (const auto& waiting : DesktopNotifications::Scheduled()) {
        if (waiting.id == Preferences::GetInt(id, 0)) {
            return Waiting{waiting.notification.title, waiting.notification.text, Clock(waiting.notification.fireTime)};
        }
    }
    return std::nullopt;
}

QString TextIn(const QString& language, const QString& key) {
    return Get<ILocalization>()->FindIn(language, key).value_or("(missing)");
}

QJsonArray Kept() {
    return QJsonDocument::fromJson(ReadWholeFile(DesktopNotifications::KeptFile())).object()["notifications"].toArray();
}

class QaNotificationButtons : public GameTest {
protected:
    QString In30Seconds() const { return Clock(Time::LocalNow().addSecs(30)); }
    void LoseFocus() {
        Application::OnFocus(false);
        RunUntil(DesktopNotifications::IsHandedOff, "the hand-off");
    }
};

TEST_F(QaNotificationButtons, EveryReminderIsScheduledThirtySecondsAheadInThePlayersLanguageAndInEveryLanguage) {
    OpenMainMenu();
    EXPECT_THAT(ButtonsOf("Notifications"),
                ElementsAreArray({"30s Local", "All 30s (Current Language)", "Notification 1, All Languages",
                                  "Notification 2, All Languages", "Notification 3, All Languages",
                                  "Notification 4, All Languages", "Notification 5, All Languages",
                                  "Notification 6, All Languages", "All 30s (All Languages)"}));
    const QStringList languages = Get<ILocalization>()->Languages();
    ASSERT_THAT(languages, UnorderedElementsAreArray({"en", "es"}));

    PressNotifications("30s Local");
    EXPECT_EQ(WaitingUnder("Test"), (Waiting{"Ready for more?",
                                             "A day has passed since your first steps in Vellmoor. Come back and "
                                             "carry on your adventure.",
                                             In30Seconds()}));

    PressNotifications("All 30s (Current Language)");
    PressNotifications("All 30s (All Languages)");
    Step(2);
    for (const QString& key : kRules) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(WaitingUnder(key), (Waiting{TextIn("en", key + "_title"), TextIn("en", key), In30Seconds()}));
        EXPECT_EQ(Logged("Notification " + key + " set to 30s.").size(), 1);
        for (const QString& language : languages) {
            EXPECT_EQ(WaitingUnder(key + language),
                      (Waiting{TextIn(language, key + "_title"), TextIn(language, key), In30Seconds()}))
                << language.toStdString();
            EXPECT_EQ(Logged("Notification " + key + language + " set to 30s.").size(), 1);
        }
    }
    EXPECT_EQ(WaitingUnder("notification_dailyes")->title, "Un nuevo día en Vellmoor");

    // One entry alone: each language's copy is withdrawn and scheduled anew, and nothing else moves.
    const int before = Preferences::GetInt("notification_dailyen");
    const int untouched = Preferences::GetInt("notification_patroles");
    PressNotifications("Notification 2, All Languages");
    Step(2);
    EXPECT_NE(Preferences::GetInt("notification_dailyen"), before);
    EXPECT_EQ(Preferences::GetInt("notification_patroles"), untouched);
    EXPECT_EQ(DesktopNotifications::Scheduled().size(), 1 + kRules.size() * (1 + languages.size()));

    // While the game stays in front each is shown when its time comes.
    std::vector<int> shown;
    DesktopNotifications::OnShownWhileRunning.Subscribe(Owner::Forever(), [&](int id) { shown.push_back(id); });
    Time::SetWallClock(Time::UtcNow().addSecs(29));
    Step(2);
    EXPECT_THAT(shown, IsEmpty());
    Time::SetWallClock(Time::UtcNow().addSecs(2));
    Step(2);
    EXPECT_EQ(shown.size(), 1 + kRules.size() * (1 + languages.size()));
    EXPECT_THAT(DesktopNotifications::Scheduled(), IsEmpty());
}

// Quiet hours hold for the testers' reminders too: one due in the night waits for the morning.
TEST_F(QaNotificationButtons, ATestReminderDueInTheNightFiresInTheMorning) {
    OpenMainMenu();
    const QDate day(2026, 3, 4);
    struct Case {
        QTime now;
        QDateTime fires;
    };
    for (const Case& row : {Case{{3, 10}, QDateTime(day, {9, 10, 30}, Qt::LocalTime)},
                            Case{{14, 0}, QDateTime(day, {14, 0, 30}, Qt::LocalTime)},
                            Case{{23, 59, 45}, QDateTime(day.addDays(1), {9, 0, 15}, Qt::LocalTime)}}) {
        Time::SetWallClock(QDateTime(day, row.now, Qt::LocalTime).toUTC());
        for (const QString& button : {"30s Local", "Notification 1, All Languages"}) {
            PressNotifications(button);
        }
        Step(2);
        EXPECT_EQ(WaitingUnder("Test")->fires, Clock(row.fires)) << row.now.toString().toStdString();
        EXPECT_EQ(WaitingUnder("notification_patroles")->fires, Clock(row.fires));
    }
}

// An index past the rules schedules nothing; a language that has a text but not its title stops the button there,
// keeping what it scheduled before. Either way only the log hears of it.
TEST_F(QaNotificationButtons, ABadEntryFailsTheButtonInTheLogAlone) {
    ProvideAssets("local-notifications-config", R"({"LocalNotificationsConfig": {
        "type": "LocalNotificationsConfig", "SmallIconName": "ui/art/app_icon", "LargeIconName": "ui/art/coin",
        "NotificationEntries": [{"Key": "qa_probe", "Seconds": 60, "Type": "TimeBased"}]}})");
    Boot();
    Get<ILocalization>()->AddLocalizationStrings(
        {{"QaProbe",
          R"({"en": {"qa_probe": "Probe", "qa_probe_title": "Probe title"}, "es": {"qa_probe": "Sonda"}})"}});
    OpenMainMenu();
    ExpectError("There is no reminder 1: the rules hold 1");
    ExpectError("Key qa_probe_title was not found in language es");

    // The rule's own reminder, from the main menu's walk of the rules.
    const std::size_t ruled = DesktopNotifications::Scheduled().size();
    PressNotifications("Notification 2, All Languages");
    Step(2);
    EXPECT_EQ(DesktopNotifications::Scheduled().size(), ruled);

    PressNotifications("Notification 1, All Languages");
    Step(2);
    EXPECT_EQ(WaitingUnder("qa_probeen"), (Waiting{"Probe title", "Probe", In30Seconds()}));
    EXPECT_EQ(DesktopNotifications::Scheduled().size(), ruled + 1);

    // In the players' language: set in English, refused in Spanish, where it has no title, and never said to be set.
    ExpectError("The reminder qa_probe has no text qa_probe and is not scheduled");
    const QString set = "Notification qa_probe set to 30s.";
    PressNotifications("All 30s (Current Language)");
    Step(2);
    EXPECT_EQ(Logged(set).size(), 1);
    Get<ILocalization>()->SetCurrentLanguage("es");
    PressNotifications("All 30s (Current Language)");
    Step(2);
    EXPECT_EQ(Logged(set).size(), 1);
    EXPECT_EQ(Logged("The reminder qa_probe has no text").size(), 1);
}

// A test reminder made while the game is in front is handed over with the rest when the player leaves, under the key
// of the texts it shows, so that the session's timer and a later start still know it. One made or withdrawn while the
// player is away reaches what was handed over.
TEST_F(QaNotificationButtons, TestRemindersReachTheSessionTimerWhetherMadeBeforeOrWhileThePlayerIsAway) {
    WriteWholeFile(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/systemd/private", {});
    OpenMainMenu();
    PressNotifications("30s Local");
    PressNotifications("Notification 2, All Languages");
    Step(2);
    const int test = Preferences::GetInt("Test");
    LoseFocus();
    const auto keptEntry = [](int number) {
        for (const QJsonValue entry : Kept()) {
            if (entry["id"].toInt() == number) return entry.toObject();
        }
        return QJsonObject();
    };
    EXPECT_EQ(keptEntry(test)["text_key"], "notification_tutorial_1day");
    EXPECT_EQ(keptEntry(test)["text_language"], "");
    const QJsonObject spanish = keptEntry(Preferences::GetInt("notification_dailyes"));
    EXPECT_EQ(spanish["text_key"], "notification_daily");
    EXPECT_EQ(spanish["text_language"], "es");
    EXPECT_EQ(spanish["title"], "Un nuevo día en Vellmoor");
    const auto timerOf = [](int number) {
        QStringList started;
        for (const QStringList& program : DesktopNotifications::StartedPrograms()) {
            const QString last = program.last();
            if (last == QString::number(number) || last.endsWith("-" + QString::number(number) + ".timer")) {
                started << program[0].section('/', -1);
            }
        }
        return started;
    };
    ASSERT_EQ(timerOf(test).size(), 1);
    EXPECT_TRUE(timerOf(test)[0].startsWith("systemd-run"));

    // Pressed again while away: the old one's timer is stopped, and the new one is handed over at once.
    Step(2);
    PressNotifications("30s Local");
    Step(2);
    const int again = Preferences::GetInt("Test");
    ASSERT_NE(again, test);
    EXPECT_EQ(timerOf(test).size(), 2);
    EXPECT_TRUE(timerOf(test)[1].startsWith("systemctl"));
    EXPECT_TRUE(keptEntry(test).isEmpty());
    EXPECT_EQ(keptEntry(again)["text_key"], "notification_tutorial_1day");
    ASSERT_EQ(timerOf(again).size(), 1);
    EXPECT_TRUE(keptEntry(again)["has_timer"].toBool());

    // Once its time has come its timer has fired and is gone: pressed again, nothing is asked to stop it.
    Time::SetWallClock(Time::UtcNow().addSecs(31));
    Step(2);
    PressNotifications("30s Local");
    Step(2);
    const int third = Preferences::GetInt("Test");
    ASSERT_NE(third, again);
    EXPECT_EQ(timerOf(again).size(), 1);
    EXPECT_TRUE(keptEntry(again).isEmpty());
    ASSERT_EQ(timerOf(third).size(), 1);

    // Coming back takes it back, timer and all.
    Application::OnFocus(true);
    EXPECT_EQ(timerOf(third).size(), 2);
    EXPECT_FALSE(QFile::exists(DesktopNotifications::KeptFile()));
}

using QaNotificationButtonsRestart = RestartTest;

// Left waiting when the game quits, the testers' reminders come back at the next start with their texts looked up
// again, each in its own language.
TEST_F(QaNotificationButtonsRestart, TestRemindersLeftAtQuitComeBackInTheirOwnLanguage) {
    Launch([](GameHarness& game) {
        game.OpenMainMenu();
        PressNotifications("30s Local");
        PressNotifications("Notification 2, All Languages");
        game.Step(2);
    });
    Launch([](GameHarness& game) {
        game.Boot();
        EXPECT_EQ(WaitingUnder("Test").value_or(Waiting{}).title, "Ready for more?");
        EXPECT_EQ(WaitingUnder("notification_dailyes").value_or(Waiting{}).title, "Un nuevo día en Vellmoor");
        EXPECT_EQ(WaitingUnder("notification_dailyen").value_or(Waiting{}).title, "A new day in Vellmoor");
        EXPECT_THAT(game.Logged("A notification kept for later is dropped"), IsEmpty());
    });
}

}  // namespace
}  // namespace vellmoor
