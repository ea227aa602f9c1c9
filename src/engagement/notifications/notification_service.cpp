/*
 * Passes scheduling and cancelling on unchanged to a platform implementation held behind
 * INotificationService. The hand-off calls bypass that object and go straight to
 * DesktopNotifications; they are static, so the focus listener can use them without looking up the
 * registered service.
 */
#include "engagement/notifications/notification_service.h"

#include "engagement/notifications/desktop_notification_service.h"

namespace vellmoor {

// The concrete implementation is chosen here, and the scheduling calls below know only its
// interface. The pointer is set once and not replaced in this class, which is why they use it
// without a null check.
NotificationService::NotificationService(const QString& channelId, const QString& channelName,
                                         const QString& channelDescription)
    : platformNotificationService_(
          std::make_shared<DesktopNotificationService>(channelId, channelName, channelDescription)) {}

void NotificationService::SetLocalNotification(const QString& id, const QString& title, const QString& description,
                                               const QDateTime& fireTime, const QString& smallIcon,
                                               const QString& largeIcon, int notificationStyle,
                                               const NotificationTexts& texts) {
    platformNotificationService_->SetLocalNotification(id, title, description, fireTime, smallIcon, largeIcon,
                                                       notificationStyle, texts);
}

void NotificationService::CancelLocalNotification(const QString& id) {
    platformNotificationService_->CancelLocalNotification(id);
}

void NotificationService::HandOff() {
    DesktopNotifications::HandOff();
}

void NotificationService::TakeBack() {
    DesktopNotifications::TakeBack();
}

bool NotificationService::IsHandedOff() {
    return DesktopNotifications::IsHandedOff();
}

}  // namespace vellmoor
