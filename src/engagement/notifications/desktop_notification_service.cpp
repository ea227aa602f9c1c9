#include "engagement/notifications/desktop_notification_service.h"

#include "platform/services/preferences.h"

namespace vellmoor {

DesktopNotificationService::DesktopNotificationService(const QString& channelId, const QString& channelName,
                                                       const QString& channelDescription)
    : isSupported_(DesktopNotifications::AreAllowed()) {
    if (!isSupported_) return;
    channel_ = {.id = channelId, .name = channelName, .description = channelDescription, .importance = 3};
    notificationId_ = channelId;
    DesktopNotifications::RegisterChannel(channel_);
    // Nothing stays on the desktop while the game is in front.
    DesktopNotifications::OnShownWhileRunning.Subscribe(life_, &DesktopNotifications::Withdraw);
}

void DesktopNotificationService::SetLocalNotification(const QString& id, const QString& title,
                                                      const QString& description, const QDateTime& fireTime,
                                                      const QString& smallIcon, const QString& largeIcon,
                                                      int /*notificationStyle*/) {
    if (!isSupported_) return;
    if (Preferences::GetInt(id, -1) != -1) CancelLocalNotification(id);
    const int number = DesktopNotifications::Schedule({.channelId = notificationId_,
                                                       .title = title,
                                                       .text = description,
                                                       .smallIcon = smallIcon,
                                                       .largeIcon = largeIcon,
                                                       .fireTime = fireTime});
    Preferences::SetInt(id, number);
}

void DesktopNotificationService::CancelLocalNotification(const QString& id) {
    if (!isSupported_) return;
    DesktopNotifications::Withdraw(Preferences::GetInt(id, 0));
    Preferences::DeleteKey(id);
}

}  // namespace vellmoor
