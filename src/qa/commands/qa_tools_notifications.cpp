/*
 * Declares buttons that schedule reminders for a look at their texts, and does the scheduling. One
 * path hands a key and a delay to ILocalNotificationService; the other looks up title and text
 * language by language and sets them straight on NotificationService. The buttons for the whole
 * rules load the config on each press, and run through Logged, so a failure in them ends in the
 * log.
 */
#include "qa/commands/qa_tools_notifications.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "engagement/i_local_notification_service.h"
#include "engagement/notifications/local_notification_service.h"
#include "engagement/notifications/notification_service.h"
#include "platform/async/time.h"
#include "qa/tools_panel/qa_tools.h"

namespace vellmoor::QA {
namespace {

constexpr auto kLogTag = "Notifications";
constexpr int kTestSeconds = 30;

// No one waits for a button, so what goes wrong is only logged.
Task<> Logged(Task<> button) {
    // The task is taken by value, so it lives in this coroutine's frame for as long as it is
    // awaited. An exception thrown inside it comes out at the co_await and is caught here.
    try {
        co_await button;
    } catch (const std::exception&) {
        LogException(kLogTag);
    }
}

// The task that Logged returns is dropped, so the panel gets a plain function and the work goes on
// by itself after the press.
void AllInCurrentLanguage() {
    Logged(QAToolsNotifications::SetAllLocalNotificationInCurrentLanguage());
}

void OneInAllLanguages(int index) {
    Logged(QAToolsNotifications::SetAllLocalNotificationInAllLanguages(index));
}

void AllInAllLanguages() {
    Logged(QAToolsNotifications::SetEveryLocalNotificationInAllLanguages());
}

// An entry whose command takes no parameter leaves the arguments empty; one with a parameter
// passes it in Values, as "30s Local" passes 30.
QaTools::ButtonTag Button(const QString& name, std::optional<QaTools::Values> arguments = std::nullopt) {
    return {"Notifications", name, std::move(arguments), 1, 1, 1};
}

std::vector<QaTools::Tag> EachEntryInAllLanguages() {
    std::vector<QaTools::Tag> tags;
    // Six buttons are declared however many entries the rules hold, since the rules are loaded
    // only on a press. Captions count from 1 and arguments from 0: "Notification 5, All Languages"
    // passes 4, and with only four entries that press schedules nothing and logs an error.
    for (int index = 0; index < 6; ++index) {
        tags.push_back(Button(QString("Notification %1, All Languages").arg(index + 1), QaTools::Values{index}));
    }
    return tags;
}

// The declarations are joined with &&, so one that gave false would keep those after it from being
// made. The three coroutine commands are declared through their wrappers above, while
// SetLocalNotification returns nothing to wait for and is declared directly.
[[maybe_unused]] const bool kDeclared =
    QaTools::Declare(QaTools::MakeCommand<&QAToolsNotifications::SetLocalNotification>("SetLocalNotification"),
                     {Button("30s Local", QaTools::Values{kTestSeconds})}) &&
    QaTools::Declare(QaTools::MakeCommand<&AllInCurrentLanguage>("SetAllLocalNotificationInCurrentLanguage"),
                     {Button("All 30s (Current Language)")}) &&
    QaTools::Declare(QaTools::MakeCommand<&OneInAllLanguages>("SetAllLocalNotificationInAllLanguages"),
                     EachEntryInAllLanguages()) &&
    QaTools::Declare(QaTools::MakeCommand<&AllInAllLanguages>("SetEveryLocalNotificationInAllLanguages"),
                     {Button("All 30s (All Languages)")});

// Schedules one entry in each language that has its text, straight on the platform's notifications.
void ScheduleInAllLanguages(const NotificationEntry& entry) {
    const auto localization = Get<ILocalization>();
    const auto notifications = Get<NotificationService>();
    const QStringList languages = localization->Languages();
    for (const QString& language : languages) {
        const std::optional<QString> text = localization->FindIn(language, entry.Key);
        if (!text) continue;
        const std::optional<QString> title = localization->FindIn(language, entry.Key + "_title");
        if (!title) throw Error(QString("Key %1_title was not found in language %2").arg(entry.Key, language));
        // The language is part of the id, so that one entry's languages do not share an id. The
        // joined id has no separator, and the last argument carries the key and the language
        // apart.
        notifications->SetLocalNotification(entry.Key + language, *title, *text,
                                            QAToolsNotifications::GetAppropriateTime(kTestSeconds), {}, {}, 0,
                                            {entry.Key, language});
        LogInfo(kLogTag, "Notification " + entry.Key + language + " set to 30s.");
    }
}

}  // namespace

void QAToolsNotifications::SetLocalNotification(int seconds) {
    Get<ILocalNotificationService>()->SetLocalNotification("Test", "notification_tutorial_1day", seconds);
}

Task<> QAToolsNotifications::SetAllLocalNotificationInCurrentLanguage() {
    const Ref<LocalNotificationsConfig> config = co_await LoadConfig();
    const auto localization = Get<ILocalization>();
    for (const NotificationEntry& entry : config->NotificationEntries) {
        Get<ILocalNotificationService>()->SetLocalNotification(entry.Key, entry.Key, kTestSeconds);
        // The service refuses, in the log, an entry without its texts: none is set to say otherwise.
        if (!localization->Contains(entry.Key) || !localization->Contains(entry.Key + "_title")) continue;
        LogInfo(kLogTag, "Notification " + entry.Key + " set to 30s.");
    }
}

Task<> QAToolsNotifications::SetAllLocalNotificationInAllLanguages(int index) {
    const Ref<LocalNotificationsConfig> config = co_await LoadConfig();
    // A reference into the loaded config, valid because the Ref above stays in this coroutine's
    // frame.
    const auto& entries = config->NotificationEntries;
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        throw Error(QString("There is no reminder %1: the rules hold %2").arg(index).arg(entries.size()));
    }
    ScheduleInAllLanguages(entries[index]);
}

Task<> QAToolsNotifications::SetEveryLocalNotificationInAllLanguages() {
    const Ref<LocalNotificationsConfig> config = co_await LoadConfig();
    // An entry that throws ends the loop: the entries after it are not scheduled, and those before
    // it stay.
    for (const NotificationEntry& entry : config->NotificationEntries) ScheduleInAllLanguages(entry);
}

Task<Ref<LocalNotificationsConfig>> QAToolsNotifications::LoadConfig() {
    const auto config = co_await BundleResources::LoadAssetAsync<LocalNotificationsConfig>(
        LocalNotificationsConfig::kArchive, LocalNotificationsConfig::kAssetName);
    // A missing asset becomes an exception here, so the callers use the result without a null
    // check.
    if (!config) {
        throw Error(QString("The reminders' rules %1/%2 cannot be loaded")
                        .arg(LocalNotificationsConfig::kArchive, LocalNotificationsConfig::kAssetName));
    }
    co_return config;
}

// Notifications set straight on NotificationService do not pass through ILocalNotificationService,
// so their firing time has to be worked out here.
QDateTime QAToolsNotifications::GetAppropriateTime(int seconds) {
    return LocalNotificationService::FireTime(Time::LocalNow(), seconds);
}

}  // namespace vellmoor::QA
