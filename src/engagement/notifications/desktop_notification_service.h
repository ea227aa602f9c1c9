#pragma once

#include "engagement/notifications/i_notification_service.h"
#include "platform/async/lifetime.h"
#include "platform/services/desktop_notifications.h"

namespace vellmoor {

// The desktop's notifications on one channel of the game. The number that the desktop gives a notification is kept
// in the preferences under the notification's id, so that scheduling or cancelling the id again, in this run or a
// later one, withdraws it first. With notifications turned off in the settings it does nothing at all.
class DesktopNotificationService : public INotificationService {
public:
    DesktopNotificationService(const QString& channelId, const QString& channelName, const QString& channelDescription);

    void SetLocalNotification(const QString& id, const QString& title, const QString& description,
                              const QDateTime& fireTime, const QString& smallIcon, const QString& largeIcon,
                              int notificationStyle, const NotificationTexts& texts) override;
    void CancelLocalNotification(const QString& id) override;

private:
    // The channel that every notification is sent on.
    QString notificationId_;
    NotificationChannel channel_;
    bool isSupported_ = false;
    Lifetime life_;
};

}  // namespace vellmoor
