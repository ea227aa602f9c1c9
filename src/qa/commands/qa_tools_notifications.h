#pragma once

#include "engagement/notifications/local_notifications_config.h"

namespace vellmoor::QA {

// The testers' buttons that schedule the game's reminders 30 seconds from now, to see each one's texts and pictures
// on the desktop, in the player's language or in every language. In the menu's category "Notifications".
struct QAToolsNotifications {
    // The reminder "Test", with the texts of the first day's reminder.
    static void SetLocalNotification(int seconds);
    // Every reminder of the rules under its own id. The next refresh of the rules withdraws those that a walk of the
    // rules reaches, and may schedule them again with their own delays.
    static Task<> SetAllLocalNotificationInCurrentLanguage();
    // The rules' reminder at that index, once for each language that has its text, under the key followed by the
    // language ("notification_dailyes"). Fails at an index outside the rules, scheduling nothing, or at a language
    // that has the text without its title, keeping what it scheduled before.
    static Task<> SetAllLocalNotificationInAllLanguages(int index);
    // The same for every reminder of the rules.
    static Task<> SetEveryLocalNotificationInAllLanguages();

    static Task<Ref<LocalNotificationsConfig>> LoadConfig();
    // That many seconds from now on the player's clock, kept out of the night as every reminder is.
    static QDateTime GetAppropriateTime(int seconds);
};

}  // namespace vellmoor::QA
