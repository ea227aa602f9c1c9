#pragma once

#include <QDateTime>

#include "engagement/i_local_notification_service.h"
#include "engagement/notifications/local_notifications_config.h"
#include "platform/async/task.h"

namespace vellmoor {

// The reminders of the authored rules. Every ten seconds, once the main menu allows it, all of them are withdrawn
// and the rules decided again, so none fires while the game stays open.
class LocalNotificationService : public ILocalNotificationService {
public:
    static constexpr int kUpdateNotificationFrequency = 10000;

    // Fails when the rules cannot be loaded.
    static Task<Ref<LocalNotificationService>> Create();

    void SetLocalNotification(const QString& id, const QString& key, int seconds) override;
    void CancelNotification(const QString& id) override;
    void SetCanUpdate(bool status) override;
    void CancelAllNotifications() override;
    void CheckForNotifications() override;
    bool IsSetup() const override { return isSetup_; }

    // Ends once no walk of the rules is under way.
    Task<> UntilChecked();
    // `seconds` after `now`, kept out of the night: a time before 9 o'clock moves into the 9 o'clock hour of its
    // day, and one in the 22 or 23 o'clock hour into that of the next morning, both keeping minutes and seconds.
    static QDateTime FireTime(const QDateTime& now, int seconds);

private:
    Task<> Setup();
    Task<> WalkTheRules();
    // Whether each rule's tutorial has been seen (false for the rules of other kinds): read before a walk, so that
    // the walk itself, and a refresh's withdrawal before it, take no wait in which the game could quit.
    static Task<std::vector<bool>> SeenTutorials(Ref<const LocalNotificationsConfig> config);
    void Walk(const LocalNotificationsConfig& config, const std::vector<bool>& seen);
    static Routine HandleNotificationsUpdate(std::weak_ptr<LocalNotificationService> service);

    bool isSetup_ = false;
    std::vector<QString> activeNotificationId_;
    Ref<LocalNotificationsConfig> config_;
    bool canUpdate_ = false;
    int updateNotificationFrequency_ = kUpdateNotificationFrequency;
    int walksUnderWay_ = 0;
    RoutineHandle loop_;
    RoutineGroup routines_;
};

}  // namespace vellmoor
