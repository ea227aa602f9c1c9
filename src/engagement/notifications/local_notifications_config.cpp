/*
 * Registers the reminders' rules as a type of asset.
 */
#include "engagement/notifications/local_notifications_config.h"

#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(LocalNotificationsConfig);

}  // namespace vellmoor
