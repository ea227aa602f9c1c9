/*
 * Losing focus starts a new walk of the rules and then a routine that hands the schedule over once
 * no walk is under way. Gaining focus stops that routine before it takes the schedule back.
 */
#include "engagement/notifications/local_notification_component.h"

#include "core/game_services.h"
#include "engagement/notifications/local_notification_service.h"
#include "engagement/notifications/notification_service.h"
#include "platform/system/application.h"

namespace vellmoor {
namespace {

bool isListening = false;

// The hand-off that waits for the rules to be decided; coming back before then stops it.
RoutineGroup& HandOffs() {
    static auto* const handOffs = new RoutineGroup;
    return *handOffs;
}

Routine HandOffOnceChecked(Ref<LocalNotificationService> service) {
    co_await service->UntilChecked();
    NotificationService::HandOff();
}

void OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        HandOffs().StopAll();
        return NotificationService::TakeBack();
    }
    const auto service =
        std::dynamic_pointer_cast<LocalNotificationService>(GameServices::GetService<ILocalNotificationService>());
    if (!service || !service->IsSetup()) return;
    // The walk has to start first: the routine below waits for the count of walks to fall to zero,
    // and started earlier it could find zero at once and hand over the previous schedule.
    service->CheckForNotifications();
    HandOffs().Start(HandOffOnceChecked(service));
}

}  // namespace

REGISTER_QML_TYPES(LocalNotificationComponent);

void LocalNotificationComponent::OnCreate() {
    // The exchange returns the old value, so a second component finds true and does not subscribe
    // again.
    if (std::exchange(isListening, true)) return;
    Application::OnFocus.Subscribe(Owner::Forever(), OnFocusChanged);
}

}  // namespace vellmoor
