#include <QCoreApplication>
#include <QDBusConnection>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <QUrl>

#include "core/game_services.h"
#include "engagement/i_local_notification_service.h"
#include "engagement/notifications/local_notification_service.h"
#include "platform/services/desktop_notifications.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/game_test.h"

namespace vellmoor {

// The desktop's notification service, the test's own: it answers on a private bus, from a thread of its own as a
// program of its own would, and notes what it is asked.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        QString sender;
        QString icon;
        QString title;
        QString text;
        QVariantMap hints;
        uint number = 0;
    };

    std::vector<Shown> AllShown() const {
        const QMutexLocker lock(&mutex_);
        return shown_;
    }
    std::vector<uint> Closed() const {
        const QMutexLocker lock(&mutex_);
        return closed_;
    }

public Q_SLOTS:
    uint Notify(const QString& sender, uint /*replaces*/, const QString& icon, const QString& title,
                const QString& text, const QStringList& /*actions*/, const QVariantMap& hints, int /*timeout*/) {
        const QMutexLocker lock(&mutex_);
        shown_.push_back({sender, icon, title, text, hints, static_cast<uint>(100 + shown_.size())});
        return shown_.back().number;
    }
    void CloseNotification(uint number) {
        const QMutexLocker lock(&mutex_);
        closed_.push_back(number);
    }

private:
    mutable QMutex mutex_;
    std::vector<Shown> shown_;
    std::vector<uint> closed_;
};

namespace {

// A session bus of its own, started with dbus-daemon, on which the test's server takes the desktop's name.
class PrivateNotificationBus {
public:
    PrivateNotificationBus() {
        daemon_.setProgram("dbus-daemon");
        daemon_.setArguments({"--session", "--nofork", "--print-address=1", "--address=unix:dir=" + folder_.path()});
        daemon_.start();
        if (!daemon_.waitForStarted()) throw Error("dbus-daemon is missing: tools/setup.sh installs it");
        if (!daemon_.waitForReadyRead(10000)) throw Error("dbus-daemon gives no address");
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();

        thread_.start();
        server_->moveToThread(&thread_);
        bool isServing = false;
        QMetaObject::invokeMethod(
            server_.get(),
            [&] {
                QDBusConnection bus = QDBusConnection::connectToBus(address_, kConnection);
                isServing = bus.registerObject("/org/freedesktop/Notifications", server_.get(),
                                               QDBusConnection::ExportAllSlots) &&
                            bus.registerService("org.freedesktop.Notifications");
            },
            Qt::BlockingQueuedConnection);
        if (!isServing) throw Error("The test's notification server cannot take the desktop's name");
        DesktopNotifications::UseBus(address_);
    }

    ~PrivateNotificationBus() {
        QMetaObject::invokeMethod(
            server_.get(), [] { QDBusConnection::disconnectFromBus(kConnection); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
        daemon_.kill();
        daemon_.waitForFinished();
    }

    const QString& Address() const { return address_; }
    NotificationServer& Server() { return *server_; }

    void UntilShown(Harness& game, std::size_t count) {
        game.RunUntil([&] { return Server().AllShown().size() >= count; }, "the desktop's notification", 10);
    }
    void UntilClosed(Harness& game, std::size_t count) {
        game.RunUntil([&] { return Server().Closed().size() >= count; }, "the desktop's withdrawal", 10);
    }

private:
    static constexpr auto kConnection = "test-notification-server";

    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    QThread thread_;
    std::unique_ptr<NotificationServer> server_ = std::make_unique<NotificationServer>();
};

Ref<LocalNotificationService> Reminders() {
    return std::dynamic_pointer_cast<LocalNotificationService>(Get<ILocalNotificationService>());
}

// Runs the game's executable as the session's timer does, on the test's bus, and gives its exit code.
int ShowKept(const PrivateNotificationBus& bus, int number) {
    QProcess reminder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    reminder.setProcessEnvironment(environment);
    reminder.start(QCoreApplication::applicationDirPath() + "/vellmoor",
                   {"--show-reminder", DesktopNotifications::KeptFile(), QString::number(number)});
    reminder.waitForFinished(20000);
    return reminder.exitCode();
}

class NotificationBus : public GameTest {
protected:
    void TearDown() override {
        GameTest::TearDown();
        bus_.reset();
    }

    NotificationServer& Server() { return bus_->Server(); }
    void UntilShown(std::size_t count) { bus_->UntilShown(*this, count); }
    void UntilClosed(std::size_t count) { bus_->UntilClosed(*this, count); }

    std::optional<PrivateNotificationBus> bus_{std::in_place};
};

TEST_F(NotificationBus, TheDesktopShowsWhatIsDueAndTakesItBackWhenItIsWithdrawn) {
    Boot();
    const auto service = Reminders();

    // Due while the game is in front: shown, and taken off the desktop at once.
    service->SetLocalNotification("reminder", "notification_patrol", 1);
    UntilClosed(1);
    const NotificationServer::Shown first = Server().AllShown().at(0);
    EXPECT_EQ(first.sender, "Vellmoor");
    EXPECT_EQ(first.title, "Your patrol is back");
    EXPECT_EQ(first.text, "Your heroes have gathered coins on patrol. Come and collect them.");
    EXPECT_EQ(QImage(first.icon).size(), QSize(128, 128)) << first.icon.toStdString();
    EXPECT_TRUE(first.icon.endsWith("ui_art_app_icon.png"));
    const QString image = QUrl(first.hints["image-path"].toString()).toLocalFile();
    EXPECT_TRUE(image.endsWith("ui_art_chest_golden_closed.png"));
    EXPECT_FALSE(QImage(image).isNull());
    EXPECT_EQ(first.hints["urgency"].toInt(), 1);
    EXPECT_EQ(Server().Closed(), std::vector{first.number});

    // Due while the player is away and the session has no timer: the game shows it itself, and it stays until the
    // player is back and its id is withdrawn.
    service->SetLocalNotification("tester", "notification_daily", 3);
    Application::OnFocus(false);
    Advance(4);
    UntilShown(2);
    const NotificationServer::Shown second = Server().AllShown().at(1);
    EXPECT_EQ(second.title, "A new day in Vellmoor");
    EXPECT_EQ(Server().Closed().size(), 1u);
    Application::OnFocus(true);
    service->CancelNotification("tester");
    UntilClosed(2);
    EXPECT_EQ(Server().Closed().at(1), second.number);

    // The session timer starts the game's own executable, which shows a kept reminder with nothing else running, and
    // only while the file still has it.
    Application::OnFocus(false);
    RunUntil(DesktopNotifications::IsHandedOff, "the hand-off");
    const int kept = DesktopNotifications::Scheduled().at(0).id;
    const auto showKept = [&](int number) { return ShowKept(*bus_, number); };
    EXPECT_EQ(showKept(kept), 0);
    UntilShown(3);
    EXPECT_EQ(Server().AllShown().at(2).title, DesktopNotifications::Scheduled().at(0).notification.title);
    EXPECT_FALSE(Server().AllShown().at(2).icon.isEmpty());
    // Nor once the player has turned reminders off in the data folder's settings.
    {
        QSettings settings(Application::DataFolder() + "/settings.ini", QSettings::IniFormat);
        settings.setValue("notifications/enabled", "false");
    }
    EXPECT_EQ(showKept(kept), 0);
    QSettings(Application::DataFolder() + "/settings.ini", QSettings::IniFormat).remove("notifications/enabled");
    Application::OnFocus(true);
    EXPECT_EQ(showKept(kept), 0);
    Advance(1);
    EXPECT_EQ(Server().AllShown().size(), 3u);
}

using NotificationBusRestart = RestartTest;

TEST_F(NotificationBusRestart, WhatWasKeptWhileTheGameWasClosedIsShownOrScheduledAgainAtTheNextStart) {
    Launch([](GameHarness& game) {
        game.Boot();
        Reminders()->SetLocalNotification("notification_daily", "notification_daily", 60);
        Reminders()->SetLocalNotification("notification_patrol", "notification_patrol", 3600);
        // Quitting keeps both in the file: this session has no timer.
    });
    options.now = options.now.addSecs(600);
    Launch([](GameHarness& game) {
        PrivateNotificationBus bus;
        game.Boot();
        bus.UntilShown(game, 1);
        EXPECT_EQ(bus.Server().AllShown().at(0).title, "A new day in Vellmoor");
        // The one still ahead waits under its old number, which its id withdraws when it is scheduled again.
        const auto waiting = DesktopNotifications::Scheduled();
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(waiting[0].id, Preferences::GetInt("notification_patrol"));
        EXPECT_EQ(waiting[0].notification.title, "Your patrol is back");
        Reminders()->SetLocalNotification("notification_patrol", "notification_patrol", 3600);
        ASSERT_EQ(DesktopNotifications::Scheduled().size(), 1u);
        EXPECT_NE(DesktopNotifications::Scheduled()[0].id, waiting[0].id);
        game.Shutdown();
    });
}

// A damaged or edited file neither stops start-up nor puts anything on the desktop, and starts no program: not the
// game at its next start, nor its executable started by a timer.
TEST_F(NotificationBusRestart, ADamagedFileOfRemindersShowsNothing) {
    const QString overdue = options.now.addSecs(-60).toString(Qt::ISODateWithMs);
    const QJsonObject valid{
        {"id", 1}, {"title", "Your patrol is back"}, {"text_key", "notification_patrol"}, {"due", overdue}};
    const auto with = [&](const QString& field, const QJsonValue& value) {
        QJsonObject entry = valid;
        entry[field] = value;
        return QJsonDocument(QJsonObject{{"notifications", QJsonArray{entry}}}).toJson();
    };
    const QByteArray whole = QJsonDocument(QJsonObject{{"notifications", QJsonArray{valid}}}).toJson();
    QJsonObject foreignTimer = valid;
    foreignTimer.remove("text_key");
    foreignTimer["due"] = options.now.addDays(1).toString(Qt::ISODateWithMs);
    foreignTimer["timer"] = "-Hhost";
    QJsonObject otherTimer = foreignTimer;
    otherTimer["id"] = 2;
    otherTimer["timer"] = "backup";
    for (const QByteArray& file :
         {QByteArray("not a list of reminders"), whole.left(whole.size() / 2),
          QByteArray(R"({"notifications": [1, "two", null, [], true]})"), QByteArray(R"({"notifications": 7})"),
          QJsonDocument(QJsonArray{valid}).toJson(), with("id", 0), with("id", "1"), with("id", 1.5),
          with("due", "tomorrow"), with("due", 1767225600),
          QJsonDocument(QJsonObject{{"notifications", QJsonArray{foreignTimer, otherTimer}}}).toJson()}) {
        SCOPED_TRACE(file.toStdString());
        QDir().mkpath(options.dataFolder);
        WriteWholeFile(options.dataFolder + "/notifications.json", file);
        Launch([](GameHarness& game) {
            PrivateNotificationBus bus;
            for (const int number : {1, 2}) EXPECT_EQ(ShowKept(bus, number), 0);
            game.Boot();
            game.Advance(1);
            EXPECT_THAT(bus.Server().AllShown(), testing::IsEmpty());
            EXPECT_THAT(DesktopNotifications::Scheduled(), testing::IsEmpty());
            EXPECT_THAT(DesktopNotifications::StartedPrograms(), testing::IsEmpty());
            EXPECT_FALSE(QFile::exists(DesktopNotifications::KeptFile()));
        });
    }
}

}  // namespace
}  // namespace vellmoor

#include "notification_bus_test.moc"
