#pragma once

#include "engagement/notifications/i_notification_service.h"
#include "platform/async/lifetime.h"

namespace vellmoor {

// The game's door to the platform's notifications, on one channel. It is registered under its own class; a second
// one replaces the first.
class NotificationService : public Service {
public:
    NotificationService(const QString& channelId, const QString& channelName, const QString& channelDescription);

    void SetLocalNotification(const QString& id, const QString& title, const QString& description,
                              const QDateTime& fireTime, const QString& smallIcon, const QString& largeIcon,
                              int notificationStyle, const NotificationTexts& texts = {});
    void CancelLocalNotification(const QString& id);

    // While the player is away, what is scheduled is the desktop's to show; coming back takes it back.
    static void HandOff();
    static void TakeBack();
    static bool IsHandedOff();

private:
    Ref<INotificationService> platformNotificationService_;
};

}  // namespace vellmoor
