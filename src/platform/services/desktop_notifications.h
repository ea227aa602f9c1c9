#pragma once

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/async/event.h"

namespace vellmoor {

// What notifications of one kind have in common. The desktop shows the name as the sender.
struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    // 0 none, 2 low, 3 default, 4 high; the desktop knows low, normal and critical.
    int importance = 3;
    bool operator==(const NotificationChannel&) const = default;
};

// One notification as the desktop shows it.
struct DesktopNotification {
    QString channelId;
    QString title;
    QString text;
    // Pictures by address (archive/name): the small one is the notification's icon, the large one its image.
    QString smallIcon;
    QString largeIcon;
    // On the local clock.
    QDateTime fireTime;
    // The key of the game's own text that it shows, by which a later run looks the texts up again; empty for any other
    // text.
    QString textKey;
    // The language of those texts, when it is not the one the player chose: a tester's reminder in every language.
    QString textLanguage;
    bool operator==(const DesktopNotification&) const = default;
};

// Notifications of the desktop: those due while the game runs go to the desktop's notification service over the
// session bus; those due later are handed, when the game loses focus or quits, to the user's session timer, which
// shows them without the game, or are kept in a file in the data folder and shown at the next start while still
// relevant. Coming back takes them back.
namespace DesktopNotifications {

// The player's setting; without it nothing is scheduled, and what an earlier run left waiting is withdrawn.
bool AreAllowed();

// The game's title and text under a key, in the language given or else the player's, or nothing. What an earlier run
// left is shown or scheduled again only with its texts looked up anew through this, so that nothing but the game's own
// texts comes back from the file.
struct Texts {
    QString title;
    QString text;
    bool operator==(const Texts&) const = default;
};
void UseTexts(std::function<std::optional<Texts>(const QString& key, const QString& language)> lookUp);

// Registering a channel again replaces it.
void RegisterChannel(const NotificationChannel& channel);
std::vector<NotificationChannel> Channels();

// Gives the notification's number: 1 and up, never given twice with this data folder. While the player is away it is
// handed over at once, as if it had been there when the game lost focus.
int Schedule(const DesktopNotification& notification);
// Withdraws the notification, whether it still waits, is shown, or was handed over (its timer is stopped).
void Withdraw(int id);
// Raised with the number of a notification that the desktop shows while the game is in front.
inline Event<int> OnShownWhileRunning;

// Hands what is scheduled over to the session timer or the file, for the time the player is away, and takes it
// back: withdraws the timers and empties the file. Quitting hands over too, unless it was done already.
void HandOff();
void TakeBack();
bool IsHandedOff();

// What waits to be shown, by number, soonest first.
struct Waiting {
    int id = 0;
    DesktopNotification notification;
};
std::vector<Waiting> Scheduled();

// The programs started for the session timer, each as its argument list with the program first. Under the harness
// they are only recorded, and nothing is sent to a bus that the test has not given.
const QList<QStringList>& StartedPrograms();
void UseBus(const QString& address);
// The exit code that the recorded programs answer with, on a later frame; 0 unless a test says otherwise.
void AnswerProgramsWith(int exitCode);

// Where the file is, and the timer's mode of the game's own executable: given "--show-reminder FILE NUMBER", it shows
// that notification of the file, if it is still there, and gives the exit code.
QString KeptFile();
std::optional<int> ShowReminderIfAsked(int argc, char** argv);

}  // namespace DesktopNotifications

}  // namespace vellmoor
