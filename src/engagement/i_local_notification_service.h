#pragma once

#include "platform/async/lifetime.h"

namespace vellmoor {

// Reminders on the desktop that call the player back: an authored list of rules, rebuilt every few seconds while the
// game runs, so that each delay counts from the moment the player last had the game open.
class ILocalNotificationService : public Service {
public:
    // Schedules one reminder under `id`, with the title and text of the localization `key`, `seconds` from now and
    // moved out of the night.
    virtual void SetLocalNotification(const QString& id, const QString& key, int seconds) = 0;
    // Forgets the id and withdraws its reminder, whether it is still waiting or already shown.
    virtual void CancelNotification(const QString& id) = 0;
    // With true, starts the refresh loop, unless one runs already.
    virtual void SetCanUpdate(bool status) = 0;
    virtual void CancelAllNotifications() = 0;
    // Decides the rules and schedules those that apply; it goes on by itself over the following frames.
    virtual void CheckForNotifications() = 0;
    virtual bool IsSetup() const = 0;
};

}  // namespace vellmoor
