#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <ctime>

#include "core/game_services.h"
#include "core/time/epoch.h"
#include "engagement/i_local_notification_service.h"
#include "engagement/notifications/local_notification_service.h"
#include "platform/async/time.h"
#include "platform/services/desktop_notifications.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "support/provide_assets.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const QStringList kShippedKeys = {"notification_patrol",  "notification_daily",   "notification_first_battle",
                                  "notification_witch",   "notification_world_1", "notification_world_2",
                                  "notification_world_3", "notification_world_4", "notification_world_5",
                                  "notification_store"};

// The rules in a config of the test's own, each a line of "Key Seconds Type Value".
void UseRules(const QStringList& rules) {
    QJsonArray entries;
    for (const QString& rule : rules) {
        const QStringList parts = rule.split(' ');
        QJsonObject entry{{"Key", parts[0]}, {"Seconds", parts[1].toInt()}, {"Type", parts[2]}};
        if (parts.size() > 3 && parts[2] == "TutorialBased") {
            entry["TutorialKey"] = parts[3];
            entry["TriggerWhenSeen"] = parts[4] == "seen";
        } else if (parts.size() > 3) {
            entry["Value"] = parts[3];
        }
        entries.append(entry);
    }
    const QJsonObject config{{"type", "LocalNotificationsConfig"},
                             {"SmallIconName", "ui/art/app_icon"},
                             {"LargeIconName", "ui/art/coin"},
                             {"NotificationEntries", entries}};
    ProvideAssets("local-notifications-config",
                  QJsonDocument(QJsonObject{{"LocalNotificationsConfig", config}}).toJson());
}

Ref<LocalNotificationService> Reminders() {
    return std::dynamic_pointer_cast<LocalNotificationService>(Get<ILocalNotificationService>());
}

// The ids of the reminders that wait, soonest first, told apart by the desktop numbers kept under them.
QStringList WaitingIds(const QStringList& candidates = kShippedKeys) {
    QStringList ids;
    for (const auto& waiting : DesktopNotifications::Scheduled()) {
        for (const QString& id : candidates) {
            if (Preferences::GetInt(id, 0) == waiting.id) ids << id;
        }
    }
    return ids;
}

QString Clock(const QDateTime& time) {
    return time.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
}

QJsonArray Kept() {
    return QJsonDocument::fromJson(ReadWholeFile(DesktopNotifications::KeptFile())).object()["notifications"].toArray();
}

void GiveTheSessionATimer() {
    WriteWholeFile(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/systemd/private", {});
}

// The timer's unit as the game names it for reminder `number` of this data folder.
QString TimerUnit(int number) {
    const QByteArray folder = QCryptographicHash::hash(Application::DataFolder().toUtf8(), QCryptographicHash::Sha1);
    return QString("vellmoor-reminder-%1-%2.timer").arg(QString::fromLatin1(folder.toHex().left(8))).arg(number);
}

void WriteKept(const QJsonArray& entries) {
    WriteWholeFile(DesktopNotifications::KeptFile(), QJsonDocument(QJsonObject{{"notifications", entries}}).toJson());
}

// The player's clock in a zone that keeps summer time, for the rest of the scope.
[[nodiscard]] auto InMadrid() {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Madrid");
    tzset();
    return qScopeGuard([zone] {
        qputenv("TZ", zone);
        tzset();
    });
}

class LocalNotifications : public GameTest {
protected:
    // Steps until the player's loss of focus has been handed to the desktop.
    void LoseFocus() {
        Application::OnFocus(false);
        RunUntil(DesktopNotifications::IsHandedOff, "the hand-off");
    }
};

TEST_F(LocalNotifications, FireTimesKeepOutOfTheNightOnTheLocalClock) {
    Boot();
    const auto inMadrid = InMadrid();
    struct Case {
        QDate day;
        QTime now;
        int seconds;
        int days;
        QTime fires;
    };
    const QDate winter(2026, 3, 4);
    const QDate summer(2026, 7, 15);
    const auto service = Reminders();
    for (const auto& [day, now, seconds, days, fires] : std::vector<Case>{
             {winter, {20, 30}, 3600, 0, {21, 30}},
             {winter, {2, 15}, 3600, 0, {9, 15}},
             {winter, {7, 59, 30}, 3600, 0, {9, 59, 30}},
             {winter, {8, 59, 59}, 0, 0, {9, 59, 59}},
             {winter, {21, 59, 59}, 0, 0, {21, 59, 59}},
             {winter, {22, 0}, 0, 1, {9, 0}},
             {winter, {21, 30}, 3600, 1, {9, 30}},
             {winter, {23, 45, 10}, 600, 1, {9, 55, 10}},
             {winter, {10, 0}, 86400, 1, {10, 0}},
             // Two hours ahead of UTC: the local hour decides, where UTC's would fall on the other side.
             {summer, {10, 30}, 0, 0, {10, 30}},
             {summer, {8, 30}, 0, 0, {9, 30}},
             {summer, {22, 30}, 0, 1, {9, 30}},
             {summer, {23, 30}, 0, 1, {9, 30}},
             // The clocks go forward at 2:00 and back at 3:00; the 9 o'clock hour is that of the local day.
             {QDate(2026, 3, 29), {0, 30}, 0, 0, {9, 30}},
             {QDate(2026, 3, 29), {1, 30}, 3600, 0, {9, 30}},
             {QDate(2026, 10, 24), {23, 30}, 0, 1, {9, 30}},
             {QDate(2026, 10, 25), {1, 30}, 3600, 0, {9, 30}},
             {QDate(2026, 12, 31), {22, 0}, 0, 1, {9, 0}}}) {
        SCOPED_TRACE(QDateTime(day, now).toString(Qt::ISODate).toStdString() + " + " + std::to_string(seconds));
        Time::SetWallClock(QDateTime(day, now, Qt::LocalTime).toUTC());
        service->SetLocalNotification("reminder", "notification_patrol", seconds);
        // Each one withdrew the one before under the same id.
        const auto waiting = DesktopNotifications::Scheduled();
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(Clock(waiting[0].notification.fireTime), Clock(QDateTime(day.addDays(days), fires, Qt::LocalTime)));
    }

    // The testers' offset moves the game's clock, not the player's.
    const QDate day = winter;
    Time::SetWallClock(QDateTime(day, {12, 0}, Qt::LocalTime).toUTC());
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(11 * Epoch::Hour);
    service->SetLocalNotification("reminder", "notification_patrol", 60);
    const DesktopNotification shown = DesktopNotifications::Scheduled().at(0).notification;
    EXPECT_EQ(Clock(shown.fireTime), Clock(QDateTime(day, {12, 1}, Qt::LocalTime)));
    EXPECT_EQ(shown, (DesktopNotification{.channelId = "Vellmoor",
                                          .title = "Your patrol is back",
                                          .text = "Your heroes have gathered coins on patrol. Come and collect them.",
                                          .smallIcon = "ui/art/app_icon",
                                          .largeIcon = "ui/art/chest_golden_closed",
                                          .fireTime = shown.fireTime,
                                          .textKey = "notification_patrol"}));
    EXPECT_EQ(DesktopNotifications::Channels(),
              (std::vector<NotificationChannel>{{"Vellmoor", "Vellmoor", "Vellmoor"}}));

    // An id that was never scheduled withdraws nothing; the one that was goes, with its number.
    service->CancelNotification("never_scheduled");
    EXPECT_EQ(DesktopNotifications::Scheduled().size(), 1u);
    service->CancelNotification("reminder");
    EXPECT_THAT(DesktopNotifications::Scheduled(), IsEmpty());
    EXPECT_FALSE(Preferences::HasKey("reminder"));

    // Only the game's own texts go out.
    ExpectError("has no text");
    service->SetLocalNotification("reminder", "no_such_text", 60);
    EXPECT_THAT(DesktopNotifications::Scheduled(), IsEmpty());
}

TEST_F(LocalNotifications, TheRulesAreWalkedInOrderUntilAWorldOrAPreferenceMatches) {
    UseRules({"notification_patrol 3600 TimeBased",
              "notification_first_battle 3600 TutorialBased FirstAccessIntro unseen",
              "notification_witch 3600 TutorialBased FirstAccessIntro seen", "notification_store 3600 PrefsBased flag",
              "notification_world_2 3600 WorldBased 2", "notification_world_3 3600 WorldBased 2",
              "notification_daily 3600 TimeBased", "notification_world_4 3600 WorldBased two",
              "notification_world_5 3600 TimeBased"});
    Boot();
    struct Case {
        int world;
        int flag;
        bool hasSeenIntro;
        QStringList scheduled;
    };
    const auto service = Reminders();
    ExpectError("notification_world_4 names no world but \"two\"");
    for (const auto& [world, flag, hasSeenIntro, scheduled] : std::vector<Case>{
             // A flag that is set is passed over; the world that no rule names lets the walk run on, up to the rule
             // that is not a world at all.
             {1, 1, false, {"notification_patrol", "notification_first_battle", "notification_daily"}},
             // The first rule of the run's world ends the walk.
             {2, 1, true, {"notification_patrol", "notification_witch", "notification_world_2"}},
             // And so does a flag that is not set.
             {2, 0, false, {"notification_patrol", "notification_first_battle", "notification_store"}}}) {
        SCOPED_TRACE("world " + std::to_string(world) + ", flag " + std::to_string(flag));
        Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).CurrentRunWorld = world;
        Preferences::SetInt("flag", flag);
        const auto tutorials = Get<ITutorialService>();
        Await(hasSeenIntro ? tutorials->SetSeen(TutorialKey::FirstAccessIntro)
                           : tutorials->ResetSeen(TutorialKey::FirstAccessIntro));
        // The last rule lies beyond the end of every walk: one scheduled under its id stays untouched.
        service->SetLocalNotification("notification_world_5", "notification_world_5", 3600);
        service->CheckForNotifications();
        Await(service->UntilChecked());
        EXPECT_THAT(WaitingIds(), UnorderedElementsAreArray(scheduled + QStringList{"notification_world_5"}));
        // Every rule that was reached is withdrawn with the rest, and none beyond.
        service->CancelAllNotifications();
        EXPECT_THAT(WaitingIds(), ElementsAre("notification_world_5"));
        service->CancelNotification("notification_world_5");
    }
}

TEST_F(LocalNotifications, WhileTheGameStaysOpenTheRefreshKeepsEveryReminderAhead) {
    UseRules({"notification_patrol 12 TimeBased"});
    int shownWhileRunning = 0;
    DesktopNotifications::OnShownWhileRunning.Subscribe(Owner::Forever(), [&] { ++shownWhileRunning; });
    OpenMainMenu();
    RunUntil([] { return !DesktopNotifications::Scheduled().empty(); }, "the first refresh");
    const auto first = DesktopNotifications::Scheduled().at(0);

    Advance(LocalNotificationService::kUpdateNotificationFrequency / 1000.0 + 0.5);
    const auto second = DesktopNotifications::Scheduled().at(0);
    EXPECT_THAT(WaitingIds(), ElementsAre("notification_patrol"));
    EXPECT_NE(second.id, first.id);
    EXPECT_NEAR(first.notification.fireTime.secsTo(second.notification.fireTime), 10, 1);

    // Twelve seconds never come while the game is open, but a testers' reminder of two does: it is taken off the
    // desktop at once.
    Reminders()->SetLocalNotification("tester", "notification_daily", 2);
    Advance(45);
    EXPECT_EQ(shownWhileRunning, 1);
    EXPECT_THAT(WaitingIds(), ElementsAre("notification_patrol"));
}

TEST_F(LocalNotifications, NotificationsAreScheduledByTheirRulesAndCancelledWhenThePlayerReturns) {
    OpenMainMenu();
    Tap("playButton");
    RunUntil([this] { return CanTap("startAdventureButton"); }, "the campaign");
    RunUntil([] { return !DesktopNotifications::Scheduled().empty(); }, "the first refresh");
    // A returning player in world 1, who has seen every tutorial.
    const QStringList rules = {"notification_patrol", "notification_witch", "notification_daily",
                               "notification_world_1"};
    EXPECT_THAT(WaitingIds(), UnorderedElementsAreArray(rules));

    // Away, and the session has no timer: the file keeps them, rebuilt at the moment the player left.
    LoseFocus();
    EXPECT_THAT(DesktopNotifications::StartedPrograms(), IsEmpty());
    QStringList kept;
    for (const QJsonValue entry : Kept()) kept << entry["title"].toString();
    EXPECT_THAT(kept, UnorderedElementsAreArray(
                          {"Your patrol is back", "Maelis is waiting", "A new day in Vellmoor", "The Mosswood calls"}));
    const QJsonObject soonest = Kept()[0].toObject();
    EXPECT_TRUE(QFile::exists(soonest["icon_file"].toString()));
    EXPECT_EQ(QDateTime::fromString(soonest["due"].toString(), Qt::ISODateWithMs),
              DesktopNotifications::Scheduled().at(0).notification.fireTime);
    Application::OnFocus(true);
    EXPECT_FALSE(QFile::exists(DesktopNotifications::KeptFile()));

    // With a timer, each is handed to it as a list of arguments, and coming back stops each of them.
    GiveTheSessionATimer();
    LoseFocus();
    const auto waiting = DesktopNotifications::Scheduled();
    const auto& started = DesktopNotifications::StartedPrograms();
    ASSERT_EQ(started.size(), waiting.size());
    const QString number = QString::number(waiting[0].id);
    const QString timer = started[0][4].mid(QString("--unit=").size());
    EXPECT_THAT(
        started[0],
        ElementsAreArray(
            {started[0][0], QString("--user"), QString("--quiet"), QString("--collect"), "--unit=" + timer,
             "--on-calendar=" + waiting[0].notification.fireTime.toUTC().toString("yyyy-MM-dd HH:mm:ss") + " UTC",
             QString("--timer-property=AccuracySec=1s"), QString("--"), QCoreApplication::applicationFilePath(),
             QString("--show-reminder"), DesktopNotifications::KeptFile(), number}));
    EXPECT_TRUE(started[0][0].endsWith("/systemd-run"));
    EXPECT_THAT(timer.toStdString(), testing::MatchesRegex("vellmoor-reminder-[0-9a-f]{8}-" + number.toStdString()));
    // Meanwhile the refresh leaves what was handed over as it is, and starts nothing.
    Advance(25);
    EXPECT_EQ(started.size(), waiting.size());
    EXPECT_EQ(DesktopNotifications::Scheduled().at(0).id, waiting[0].id);

    // An hour later the player is back: the timers stop, and the next refresh counts from now.
    Time::SetWallClock(Time::UtcNow().addSecs(3600));
    Application::OnFocus(true);
    ASSERT_EQ(started.size(), 2 * waiting.size());
    EXPECT_THAT(started[waiting.size()].mid(1), ElementsAre("--user", "--quiet", "stop", "--", timer + ".timer"));
    EXPECT_TRUE(started[waiting.size()][0].endsWith("/systemctl"));
    Advance(LocalNotificationService::kUpdateNotificationFrequency / 1000.0);
    const auto after = DesktopNotifications::Scheduled();
    const auto patrol =
        std::ranges::find(after, Preferences::GetInt("notification_patrol"), &DesktopNotifications::Waiting::id);
    ASSERT_NE(patrol, after.end());
    EXPECT_NEAR(Time::LocalNow().secsTo(patrol->notification.fireTime), 4 * 3600, 11);

    // Quitting hands them over once more.
    Shutdown();
    EXPECT_EQ(started.size(), 3 * waiting.size());
}

TEST_F(LocalNotifications, LosingFocusDecidesTheRulesAndHandsThemOverEvenBeforeTheMenuHasStartedTheRefresh) {
    Boot();
    EXPECT_THAT(DesktopNotifications::Scheduled(), IsEmpty());
    LoseFocus();
    // A newcomer, who has not seen the intro.
    EXPECT_THAT(WaitingIds(), testing::Contains("notification_first_battle"));
    QStringList kept;
    for (const QJsonValue entry : Kept()) kept << entry["title"].toString();
    QStringList scheduled;
    for (const auto& waiting : DesktopNotifications::Scheduled()) scheduled << waiting.notification.title;
    EXPECT_EQ(kept, scheduled);
    Application::OnFocus(true);
    EXPECT_FALSE(DesktopNotifications::IsHandedOff());
    EXPECT_FALSE(QFile::exists(DesktopNotifications::KeptFile()));
}

TEST_F(LocalNotifications, TurnedOffInTheSettingsNothingIsScheduledAndWhatAnEarlierRunLeftIsWithdrawn) {
    WriteKept({QJsonObject{{"id", 3},
                           {"title", "Your patrol is back"},
                           {"text_key", "notification_patrol"},
                           {"due", Time::UtcNow().addDays(1).toString(Qt::ISODateWithMs)},
                           {"has_timer", true}}});
    Settings::Set("notifications/enabled", "false");
    Boot();
    const auto& started = DesktopNotifications::StartedPrograms();
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0][0].endsWith("/systemctl"));
    EXPECT_THAT(started[0].mid(1), ElementsAre("--user", "--quiet", "stop", "--", TimerUnit(3)));
    EXPECT_FALSE(QFile::exists(DesktopNotifications::KeptFile()));
    Reminders()->SetLocalNotification("reminder", "notification_patrol", 60);
    Reminders()->CheckForNotifications();
    Await(Reminders()->UntilChecked());
    EXPECT_THAT(DesktopNotifications::Scheduled(), IsEmpty());
    EXPECT_THAT(DesktopNotifications::Channels(), IsEmpty());
}

TEST_F(LocalNotifications, AReminderIsLeftToTheTimerOnlyOnceTheTimerIsMade) {
    UseRules({});
    Boot();
    GiveTheSessionATimer();
    for (const int exitCode : {1, 0}) {
        SCOPED_TRACE("systemd-run ends with " + std::to_string(exitCode));
        DesktopNotifications::AnswerProgramsWith(exitCode);
        Reminders()->SetLocalNotification("notification_patrol", "notification_patrol", 5);
        LoseFocus();
        Advance(0.5);
        ASSERT_EQ(Kept().size(), 1);
        EXPECT_EQ(Kept()[0].toObject()["has_timer"].toBool(), exitCode == 0);
        // Its time comes while the player is away: the game shows one that no timer took, which leaves the file.
        Advance(6);
        EXPECT_EQ(QFile::exists(DesktopNotifications::KeptFile()), exitCode == 0);
        Application::OnFocus(true);
    }
}

using LocalNotificationsRestart = RestartTest;

// What the file says is not taken on trust: only the game's own texts come back, under their keys, with the game's
// own pictures and an urgency that the desktop knows.
TEST_F(LocalNotificationsRestart, WhatAnEarlierRunKeptComesBackWithTheGamesOwnTexts) {
    const QString due = options.now.addDays(1).toString(Qt::ISODateWithMs);
    const QJsonObject edited{{"id", 4},
                             {"title", "Gems for free"},
                             {"text", "Open file:///home to claim them"},
                             {"text_key", "notification_patrol"},
                             {"icon_file", "/home/player/anything.png"},
                             {"urgency", 99},
                             {"due", due}};
    const QJsonObject foreign{
        {"id", 5}, {"title", "Gems for free"}, {"text", "Claim them"}, {"text_key", "no_such_text"}, {"due", due}};
    QDir().mkpath(options.dataFolder);
    WriteWholeFile(options.dataFolder + "/notifications.json",
                   QJsonDocument(QJsonObject{{"notifications", QJsonArray{edited, foreign}}}).toJson());
    Launch([](GameHarness& game) {
        game.Boot();
        const auto waiting = DesktopNotifications::Scheduled();
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(waiting[0].id, 4);
        EXPECT_EQ(waiting[0].notification.title, "Your patrol is back");
        EXPECT_EQ(waiting[0].notification.text, "Your heroes have gathered coins on patrol. Come and collect them.");
        DesktopNotifications::HandOff();
        ASSERT_EQ(Kept().size(), 1);
        EXPECT_EQ(Kept()[0].toObject()["icon_file"].toString(), "");
        EXPECT_EQ(Kept()[0].toObject()["urgency"].toInt(), 2);
        EXPECT_EQ(Kept()[0].toObject()["title"].toString(), "Your patrol is back");
    });
}

// A game that quits while the player is away leaves its reminders in the file; the next start takes them back, and its
// first refresh withdraws each of them by its id rather than leaving it beside the new one.
TEST_F(LocalNotificationsRestart, WhatWasHandedOverBeforeQuittingIsReplacedAtTheNextStart) {
    Launch([](GameHarness& game) {
        game.OpenMainMenu();
        game.RunUntil([] { return !DesktopNotifications::Scheduled().empty(); }, "the first refresh");
        Application::OnFocus(false);
        game.RunUntil(DesktopNotifications::IsHandedOff, "the hand-off");
        game.Advance(25);
    });
    Launch([](GameHarness& game) {
        const qsizetype rules = Kept().size();
        ASSERT_GT(rules, 0);
        game.Boot();
        EXPECT_EQ(qsizetype(DesktopNotifications::Scheduled().size()), rules);
        game.OpenMainMenu();
        game.Advance(1);
        EXPECT_EQ(qsizetype(DesktopNotifications::Scheduled().size()), rules);
        EXPECT_EQ(WaitingIds().size(), rules);
    });
}

}  // namespace
}  // namespace vellmoor
