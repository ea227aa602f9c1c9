#include <set>

#include "core/constants/game_constants.h"
#include "engagement/notifications/local_notification_service.h"
#include "engagement/notifications/local_notifications_config.h"
#include "playtest/content_check.h"

namespace vellmoor {

// Each reminder has its title and text, and fires later than the next refresh would withdraw it. A world or a
// preference ends the walk for some players, so the time and tutorial rules come before any of them, or those players
// would never get them. Once the world rules name every world, every player's walk ends there.
CONTENT_CHECK("reminders") {
    const auto configs = content.All<LocalNotificationsConfig>();
    content.Require(configs.size() == 1, LocalNotificationsConfig::kArchive, "has to hold exactly one configuration");
    for (const auto& [address, config] : configs) {
        content.RequirePicture(config->SmallIconName, address + ", SmallIconName");
        content.RequirePicture(config->LargeIconName, address + ", LargeIconName");
        std::set<QString> keys;
        bool canEndTheWalk = false;
        std::set<int> worlds;
        for (std::size_t index = 0; index < config->NotificationEntries.size(); ++index) {
            const NotificationEntry& entry = config->NotificationEntries[index];
            const QString where = QString("%1, NotificationEntries[%2]").arg(address).arg(index);
            content.Require(keys.insert(entry.Key).second, where, "has the key of another reminder");
            content.Require(int(worlds.size()) < GameConstants::Tests::WorldCount, where,
                            "is never reached: the world rules before it end the walk in every world");
            content.RequireText(entry.Key, where);
            content.RequireText(entry.Key + "_title", where);
            content.Require(entry.Seconds * 1000 > LocalNotificationService::kUpdateNotificationFrequency, where,
                            "fires before the next refresh withdraws it, while the game is open");
            switch (entry.Type) {
                case LocalNotificationType::WorldBased: {
                    bool isNumber = false;
                    const int world = entry.Value.toInt(&isNumber);
                    content.Require(isNumber && world >= 1 && world <= GameConstants::Tests::WorldCount, where,
                                    "names no world");
                    if (isNumber && world >= 1) worlds.insert(world);
                    canEndTheWalk = true;
                    break;
                }
                case LocalNotificationType::PrefsBased:
                    content.Require(!entry.Value.isEmpty(), where, "names no preference");
                    canEndTheWalk = true;
                    break;
                case LocalNotificationType::TutorialBased:
                    content.Require(entry.TutorialKey != TutorialKey::None, where, "names no tutorial");
                    [[fallthrough]];
                case LocalNotificationType::TimeBased:
                    content.Require(!canEndTheWalk, where, "comes after a rule that can end the walk");
                    break;
            }
        }
    }
}

}  // namespace vellmoor
