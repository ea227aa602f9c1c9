#pragma once

#include <QDateTime>
#include <QString>

namespace vellmoor {

// The platform's own notifications, behind the facade.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    // The fire time is on the local clock; the style is 0 for plain.
    virtual void SetLocalNotification(const QString& id, const QString& title, const QString& description,
                                      const QDateTime& fireTime, const QString& smallIcon, const QString& largeIcon,
                                      int notificationStyle) = 0;
    virtual void CancelLocalNotification(const QString& id) = 0;
};

}  // namespace vellmoor
