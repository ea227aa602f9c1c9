#pragma once

#include <QDateTime>
#include <QString>

namespace vellmoor {

// Where a notification's title and text come from: the game's texts under `key` and `key` + "_title", in `language`,
// or in the player's language when it is empty. A notification whose texts are these is the game's own, and comes back
// after a restart; without a key, its id stands for the key.
struct NotificationTexts {
    QString key;
    QString language;
};

// The platform's own notifications, behind the facade.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    // The fire time is on the local clock; the style is 0 for plain.
    virtual void SetLocalNotification(const QString& id, const QString& title, const QString& description,
                                      const QDateTime& fireTime, const QString& smallIcon, const QString& largeIcon,
                                      int notificationStyle, const NotificationTexts& texts) = 0;
    virtual void CancelLocalNotification(const QString& id) = 0;
};

}  // namespace vellmoor
