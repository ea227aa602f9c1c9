#include "platform/services/desktop_notifications.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <cstring>
#include <map>
#include <set>

#include "platform/assets/picture.h"
#include "platform/assets/rasters.h"
#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/services/device.h"
#include "platform/services/outside_services.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/log.h"

namespace vellmoor::DesktopNotifications {
namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr auto kInterface = "org.freedesktop.Notifications";
constexpr auto kShowOption = "--show-reminder";
constexpr auto kNextNumberKey = "desktop_notifications_next_number";
constexpr auto kIconFolder = "/notification-icons/";
constexpr int kIconPixels = 128;
// A reminder that the game could not show while the player was away is shown at the next start only this long after
// its time: later, what it said is old news.
constexpr qint64 kRelevantSeconds = 24 * 3600;
// The timer is given at least this long, so that one due at the moment of handing over still fires.
constexpr qint64 kTimerLeadSeconds = 2;

// What the desktop is given, with the pictures drawn to files: this is what the file keeps.
struct Prepared {
    int id = 0;
    DesktopNotification notification;
    QString sender;
    QString iconFile;
    QString imageFile;
    int urgency = 1;
    // Whether the session's timer shows it: asked for while systemd-run has not answered yet.
    enum class Timer { None, Asked, Running } timer = Timer::None;
};

std::map<QString, NotificationChannel> channels;
std::vector<Prepared> scheduled;
std::vector<Prepared> handedOff;
bool isHandedOff = false;
// The desktop's own number of each notification on show; 0 while its answer is on the way.
std::map<int, uint> shown;
std::set<int> closeWhenAnswered;
QList<QStringList> startedPrograms;
std::optional<QString> busAddress;
std::set<QString> drawnIcons;
bool hasBegun = false;
int programsExitCode = 0;
std::function<std::optional<Texts>(const QString&, const QString&)> textsOf;
// The programs whose answer has not come yet, and, under the harness, the answers on their way.
std::set<QProcess*> running;
std::vector<std::function<void()>> answersOnTheWay;

bool IsOn(const QString& setting) {
    const QString value = setting.trimmed().toLower();
    return value != "false" && value != "no" && value != "off" && value != "0";
}

bool SettingAllows() {
    return IsOn(Settings::Text("notifications/enabled"));
}

QString IconFolder() {
    return QDir::cleanPath(Application::CacheFolder() + kIconFolder);
}

QString IconFile(const QString& address) {
    if (address.isEmpty()) return {};
    const QString path = IconFolder() + '/' + QString(address).replace('/', '_') + ".png";
    if (drawnIcons.contains(address)) return path;
    try {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!Picture::Pixels(address, {kIconPixels, kIconPixels}).save(&buffer, "PNG")) {
            throw Error("it cannot be drawn");
        }
        // Whole or not at all: the desktop would show a cut picture left by a full disk.
        WriteWholeFile(path, png);
        drawnIcons.insert(address);
        return path;
    } catch (const std::exception& error) {
        Log::Warning(QString("The notification picture %1 is left out: %2").arg(address, error.what()));
        return {};
    }
}

int UrgencyOf(int importance) {
    return importance <= 2 ? 0 : 1;
}

Prepared Prepare(int id, const DesktopNotification& notification) {
    const auto channel = channels.find(notification.channelId);
    const NotificationChannel& known = channel != channels.end() ? channel->second : NotificationChannel{};
    return {.id = id,
            .notification = notification,
            .sender = known.name.isEmpty() ? QCoreApplication::applicationName() : known.name,
            .urgency = UrgencyOf(known.importance)};
}

void DrawPictures(Prepared& prepared) {
    prepared.iconFile = IconFile(prepared.notification.smallIcon);
    prepared.imageFile = IconFile(prepared.notification.largeIcon);
}

QJsonObject ToJson(const Prepared& prepared) {
    const DesktopNotification& notification = prepared.notification;
    return {{"id", prepared.id},
            {"channel", notification.channelId},
            {"sender", prepared.sender},
            {"title", notification.title},
            {"text", notification.text},
            {"text_key", notification.textKey},
            {"text_language", notification.textLanguage},
            {"small_icon", notification.smallIcon},
            {"large_icon", notification.largeIcon},
            {"icon_file", prepared.iconFile},
            {"image_file", prepared.imageFile},
            {"urgency", prepared.urgency},
            {"due", notification.fireTime.toUTC().toString(Qt::ISODateWithMs)},
            {"has_timer", prepared.timer == Prepared::Timer::Running}};
}

// Only the pictures that the game drew itself, in its own folder.
QString OwnPicture(const QString& file) {
    const QFileInfo info(file);
    const bool isOurs = info.isAbsolute() && QDir::cleanPath(file) == file && info.absolutePath() == IconFolder() &&
                        info.suffix() == "png";
    return isOurs ? file : QString();
}

std::optional<Prepared> FromJson(const QJsonObject& json) {
    Prepared prepared{
        .id = json["id"].toInt(),
        .notification = {.channelId = json["channel"].toString(),
                         .title = json["title"].toString(),
                         .text = json["text"].toString(),
                         .smallIcon = json["small_icon"].toString(),
                         .largeIcon = json["large_icon"].toString(),
                         .fireTime = QDateTime::fromString(json["due"].toString(), Qt::ISODateWithMs).toLocalTime(),
                         .textKey = json["text_key"].toString(),
                         .textLanguage = json["text_language"].toString()},
        .sender = json["sender"].toString(),
        .iconFile = OwnPicture(json["icon_file"].toString()),
        .imageFile = OwnPicture(json["image_file"].toString()),
        // Low, normal or critical.
        .urgency = std::clamp(json["urgency"].toInt(1), 0, 2),
        .timer = json["has_timer"].toBool() ? Prepared::Timer::Running : Prepared::Timer::None};
    // One without a text of the game's is none of the game's reminders.
    if (prepared.id < 1 || !prepared.notification.fireTime.isValid() || prepared.notification.textKey.isEmpty()) {
        return std::nullopt;
    }
    return prepared;
}

std::vector<Prepared> ReadKept(const QString& file) {
    std::vector<Prepared> kept;
    if (!QFileInfo::exists(file)) return kept;
    try {
        const QJsonDocument document = QJsonDocument::fromJson(ReadWholeFile(file));
        for (const QJsonValue entry : document.object()["notifications"].toArray()) {
            if (auto prepared = FromJson(entry.toObject())) kept.push_back(*prepared);
        }
    } catch (const Error& error) {
        Log::Warning(QString("The notifications kept for later are lost: %1").arg(error.what()));
    }
    return kept;
}

void WriteKept() {
    const QString file = KeptFile();
    if (handedOff.empty()) {
        QFile::remove(file);
        return;
    }
    QJsonArray entries;
    for (const Prepared& prepared : handedOff) entries.append(ToJson(prepared));
    KeepWholeFile(file, QJsonDocument(QJsonObject{{"notifications", entries}}).toJson());
}

std::optional<QDBusConnection> Bus() {
    if (OutsideServices::Mode(OutsideService::Notifications) != ServiceMode::Working) return std::nullopt;
    // Never destroyed: the bus's own manager may be gone by the end of the process.
    static auto& connection = *new std::optional<QDBusConnection>;
    static std::optional<QString> connectedTo;
    if (connection && connectedTo == busAddress) return connection->isConnected() ? connection : std::nullopt;
    connectedTo = busAddress;
    if (busAddress) {
        connection = QDBusConnection::connectToBus(*busAddress, "vellmoor-notifications");
    } else if (Device::IsIsolated()) {
        connection.reset();
        return std::nullopt;
    } else {
        connection = QDBusConnection::sessionBus();
    }
    if (!connection->isConnected()) {
        Log::Warning("Notifications cannot be shown: the desktop has no session bus");
        return std::nullopt;
    }
    return connection;
}

QDBusMessage NotifyMessage(const Prepared& prepared) {
    QVariantMap hints{{"urgency", QVariant::fromValue<uchar>(prepared.urgency)},
                      {"desktop-entry", QCoreApplication::applicationName()}};
    if (!prepared.imageFile.isEmpty()) hints["image-path"] = QUrl::fromLocalFile(prepared.imageFile).toString();
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    // The sender, no notification to replace, the icon, the title, the text, no actions, the hints, and the
    // desktop's own time on screen.
    message << prepared.sender << uint(0) << prepared.iconFile << prepared.notification.title
            << prepared.notification.text << QStringList() << hints << -1;
    return message;
}

// Waits for the desktop's answer in the frame loop's sight, so that stepped play does not run past it.
// Answers whether the message went out.
bool Call(const QDBusMessage& message, std::function<void(const QDBusMessage&)> answered) {
    const auto bus = Bus();
    if (!bus) return false;
    auto inFlight = std::make_shared<PendingIo>();
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(message));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, inFlight, answered](auto*) mutable {
                         watcher->deleteLater();
                         inFlight.reset();
                         PendingIo::Moved();
                         const QDBusMessage reply = watcher->reply();
                         if (reply.type() == QDBusMessage::ErrorMessage) {
                             Log::Warning("The desktop refused a notification: " + reply.errorMessage());
                             return;
                         }
                         if (answered) answered(reply);
                     });
    return true;
}

void Close(uint desktopNumber) {
    Call(QDBusMessage::createMethodCall(kService, kPath, kInterface, "CloseNotification") << desktopNumber, {});
}

void Show(const Prepared& prepared) {
    const int id = prepared.id;
    const bool isSent = Call(NotifyMessage(prepared), [id](const QDBusMessage& reply) {
        const uint desktopNumber = reply.arguments().value(0).toUInt();
        if (closeWhenAnswered.erase(id) > 0) return Close(desktopNumber);
        if (shown.contains(id)) shown[id] = desktopNumber;
    });
    if (isSent) shown[id] = 0;
}

void SettleFakes() {
    for (const auto& answer : std::exchange(answersOnTheWay, {})) answer();
}

// Waits for the programs' answers: at quit, when no later frame will hear them.
void Settle() {
    SettleFakes();
    for (QProcess* process : std::set(running)) process->waitForFinished(3000);
}

// Runs the program without waiting for it; `finished` learns whether it did what it was asked, on a later frame.
void StartProgram(const QStringList& arguments, std::function<void(bool)> finished = {}) {
    startedPrograms << arguments;
    if (Device::IsIsolated()) {
        const bool isDone = programsExitCode == 0;
        if (!finished) return;
        answersOnTheWay.push_back([finished, isDone] { finished(isDone); });
        FrameLoop::Post(Phase::Update, SettleFakes);
        return;
    }
    auto* process = new QProcess;
    running.insert(process);
    // Held until the one answer, whichever signal brings it.
    auto inFlight = std::make_shared<std::unique_ptr<PendingIo>>(std::make_unique<PendingIo>());
    const QString program = arguments.first();
    const auto end = [process, inFlight, program, finished](bool isDone, const QString& why) {
        if (!*inFlight) return;
        inFlight->reset();
        PendingIo::Moved();
        running.erase(process);
        process->deleteLater();
        if (!isDone) Log::Warning("The session's timer cannot be reached: " + program + " " + why);
        if (finished) finished(isDone);
    };
    QObject::connect(process, &QProcess::finished, process, [process, end](int exitCode, QProcess::ExitStatus status) {
        const bool isDone = status == QProcess::NormalExit && exitCode == 0;
        end(isDone, "ends with " + QString::number(exitCode) + ": " +
                        QString::fromLocal8Bit(process->readAllStandardError()).trimmed());
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [end](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) end(false, "does not start");
    });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments.mid(1));
}

QString ProgramPath(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? "/usr/bin/" + name : found;
}

// The user's own service manager, which keeps timers while the user is logged in.
bool HasSessionTimer() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + "/systemd/private");
}

QString TimerName(int id) {
    const QByteArray folder = QCryptographicHash::hash(Application::DataFolder().toUtf8(), QCryptographicHash::Sha1);
    return QString("vellmoor-reminder-%1-%2").arg(QString::fromLatin1(folder.toHex().left(8))).arg(id);
}

// The service manager reads "$" in a command as the start of a variable.
QString Literally(QString argument) {
    return argument.replace("$", "$$");
}

Prepared* HandedOff(int id) {
    const auto found = std::ranges::find(handedOff, id, &Prepared::id);
    return found == handedOff.end() ? nullptr : &*found;
}

// The reminder is the timer's only once systemd-run has made the timer; until then, and when it cannot, the file
// keeps it for the game to show.
void StartTimer(Prepared& prepared) {
    const QDateTime earliest = Time::UtcNow().addSecs(kTimerLeadSeconds);
    const QDateTime at = std::max(prepared.notification.fireTime.toUTC(), earliest);
    prepared.timer = Prepared::Timer::Asked;
    const int id = prepared.id;
    StartProgram(
        {ProgramPath("systemd-run"), "--user", "--quiet", "--collect", "--unit=" + TimerName(id),
         "--on-calendar=" + at.toString("yyyy-MM-dd HH:mm:ss") + " UTC", "--timer-property=AccuracySec=1s", "--",
         Literally(QCoreApplication::applicationFilePath()), kShowOption, Literally(KeptFile()), QString::number(id)},
        [id](bool isMade) {
            Prepared* prepared = HandedOff(id);
            if (!prepared || prepared->timer != Prepared::Timer::Asked) return;
            prepared->timer = isMade ? Prepared::Timer::Running : Prepared::Timer::None;
            WriteKept();
        });
}

// By the name that the reminder's number gives, never one read from the file.
void StopTimer(const Prepared& prepared) {
    StartProgram({ProgramPath("systemctl"), "--user", "--quiet", "stop", "--", TimerName(prepared.id) + ".timer"});
}

// One more for the time the player is away: its pictures drawn, and its timer asked for where the session has one.
void HandOverOne(Prepared prepared, bool hasTimer) {
    DrawPictures(prepared);
    if (hasTimer) StartTimer(prepared);
    handedOff.push_back(prepared);
}

bool IsDue(const Prepared& prepared, const QDateTime& now) {
    return prepared.notification.fireTime <= now;
}

// Those due while the game runs. While the player is away, the ones handed over stand for them: the desktop's timer
// shows its own, and those kept in the file are shown from here.
void ShowDue() {
    const QDateTime now = Time::UtcNow();
    if (isHandedOff) {
        const auto due = [&](const Prepared& prepared) {
            return prepared.timer == Prepared::Timer::None && IsDue(prepared, now);
        };
        if (std::ranges::none_of(handedOff, due)) return;
        for (const Prepared& prepared : handedOff) {
            if (due(prepared)) Show(prepared);
        }
        std::erase_if(handedOff, due);
        return WriteKept();
    }
    while (!scheduled.empty() && IsDue(scheduled.front(), now)) {
        Prepared prepared = scheduled.front();
        scheduled.erase(scheduled.begin());
        DrawPictures(prepared);
        Show(prepared);
        OnShownWhileRunning(prepared.id);
    }
}

// What an earlier run handed over and did not take back: its timers are withdrawn, as when the player comes back,
// and what is still ahead is scheduled again. A reminder kept in the file whose time came while the game was closed
// is shown now, unless it is stale.
void PickUpEarlierRun() {
    const std::vector<Prepared> kept = ReadKept(KeptFile());
    QFile::remove(KeptFile());
    const QDateTime now = Time::UtcNow();
    for (Prepared prepared : kept) {
        const bool isAhead = !IsDue(prepared, now);
        if (prepared.timer != Prepared::Timer::None && isAhead) StopTimer(prepared);
        if (!SettingAllows()) continue;
        const DesktopNotification& kept = prepared.notification;
        const auto texts = textsOf && !kept.textKey.isEmpty() ? textsOf(kept.textKey, kept.textLanguage) : std::nullopt;
        if (!texts) {
            Log::Warning("A notification kept for later is dropped: it shows none of the game's texts");
            continue;
        }
        prepared.notification.title = texts->title;
        prepared.notification.text = texts->text;
        if (isAhead) {
            // Its timer was stopped: it waits here, as any other.
            prepared.timer = Prepared::Timer::None;
            scheduled.push_back(prepared);
        } else if (prepared.timer == Prepared::Timer::None &&
                   prepared.notification.fireTime.secsTo(now) < kRelevantSeconds) {
            Show(prepared);
        }
    }
    std::ranges::stable_sort(scheduled, {}, [](const Prepared& prepared) { return prepared.notification.fireTime; });
}

void Begin() {
    if (std::exchange(hasBegun, true)) return;
    PickUpEarlierRun();
    FrameLoop::EveryFrame(Phase::Update, Owner::Forever(), ShowDue);
    Application::OnQuit.Subscribe(Owner::Forever(), [] {
        if (!isHandedOff) HandOff();
        Settle();
    });
}

}  // namespace

bool AreAllowed() {
    Begin();
    return SettingAllows();
}

void UseTexts(std::function<std::optional<Texts>(const QString& key, const QString& language)> lookUp) {
    textsOf = std::move(lookUp);
}

void RegisterChannel(const NotificationChannel& channel) {
    Begin();
    channels[channel.id] = channel;
}

std::vector<NotificationChannel> Channels() {
    std::vector<NotificationChannel> all;
    for (const auto& [id, channel] : channels) all.push_back(channel);
    return all;
}

int Schedule(const DesktopNotification& notification) {
    Begin();
    const int id = std::max(Preferences::GetInt(kNextNumberKey, 1), 1);
    Preferences::SetInt(kNextNumberKey, id + 1);
    const auto later = std::ranges::upper_bound(
        scheduled, notification.fireTime, {}, [](const Prepared& prepared) { return prepared.notification.fireTime; });
    const auto added = scheduled.insert(later, Prepare(id, notification));
    if (isHandedOff) {
        HandOverOne(*added, HasSessionTimer());
        WriteKept();
    }
    return id;
}

void Withdraw(int id) {
    if (id < 1) return;
    std::erase_if(scheduled, [id](const Prepared& prepared) { return prepared.id == id; });
    if (const Prepared* away = HandedOff(id)) {
        // A timer that has fired is gone with its unit.
        if (away->timer != Prepared::Timer::None && !IsDue(*away, Time::UtcNow())) StopTimer(*away);
        std::erase_if(handedOff, [id](const Prepared& prepared) { return prepared.id == id; });
        WriteKept();
    }
    const auto onShow = shown.find(id);
    if (onShow == shown.end()) return;
    if (onShow->second == 0) {
        closeWhenAnswered.insert(id);
    } else {
        Close(onShow->second);
    }
    shown.erase(onShow);
}

void HandOff() {
    Begin();
    if (std::exchange(isHandedOff, true)) return;
    const bool hasTimer = HasSessionTimer();
    for (const Prepared& waiting : scheduled) HandOverOne(waiting, hasTimer);
    WriteKept();
}

void TakeBack() {
    if (!std::exchange(isHandedOff, false)) return;
    const QDateTime now = Time::UtcNow();
    // Those whose time came while the player was away were the desktop's to show.
    std::erase_if(scheduled, [&](const Prepared& prepared) { return IsDue(prepared, now); });
    for (const Prepared& prepared : std::exchange(handedOff, {})) {
        if (prepared.timer != Prepared::Timer::None && !IsDue(prepared, now)) StopTimer(prepared);
    }
    WriteKept();
}

bool IsHandedOff() {
    return isHandedOff;
}

std::vector<Waiting> Scheduled() {
    std::vector<Waiting> waiting;
    for (const Prepared& prepared : scheduled) waiting.push_back({prepared.id, prepared.notification});
    return waiting;
}

const QList<QStringList>& StartedPrograms() {
    return startedPrograms;
}

void UseBus(const QString& address) {
    busAddress = address;
}

void AnswerProgramsWith(int exitCode) {
    programsExitCode = exitCode;
}

QString KeptFile() {
    return Application::DataFolder() + "/notifications.json";
}

std::optional<int> ShowReminderIfAsked(int argc, char** argv) {
    if (argc != 4 || std::strcmp(argv[1], kShowOption) != 0) return std::nullopt;
    const QCoreApplication application(argc, argv);
    const int id = QString(argv[3]).toInt();
    const QString file = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    // The reminder belongs to the data folder that the file lies in: its settings, and its pictures.
    const QString folder = QFileInfo(file).absolutePath();
    if (folder != Application::DataFolder()) Application::OverrideDataFolder(folder);
    const QSettings settings(folder + "/settings.ini", QSettings::IniFormat);
    // Turned off since the timer was made.
    if (!IsOn(settings.value("notifications/enabled", "true").toStringList().join(','))) return 0;
    const std::vector<Prepared> kept = ReadKept(file);
    const auto reminder = std::ranges::find(kept, id, &Prepared::id);
    // Taken back since: the player has returned.
    if (reminder == kept.end()) return 0;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(NotifyMessage(*reminder));
    if (reply.type() != QDBusMessage::ErrorMessage) return 0;
    std::fprintf(stderr, "The reminder cannot be shown: %s\n", qPrintable(reply.errorMessage()));
    return 1;
}

}  // namespace vellmoor::DesktopNotifications
