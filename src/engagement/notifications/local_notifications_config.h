#pragma once

#include "platform/assets/asset.h"
#include "platform/async/task.h"
#include "platform/records/record.h"
#include "quests/tutorial/tutorial_key.h"

namespace vellmoor {

// How a reminder's rule is decided. A world or a preference that matches ends the walk of the rules.
NAMED_ENUM(LocalNotificationType, WorldBased, TimeBased, PrefsBased, TutorialBased);

// One reminder's rule.
struct NotificationEntry {
    // The reminder's id, the preference under which its desktop number is kept, and the localization key of its text;
    // Key + "_title" is that of its title.
    QString Key;
    // From now until it fires, before the night is taken out.
    int Seconds = 0;
    LocalNotificationType Type = LocalNotificationType::TimeBased;
    // A world's number for a world rule; the key of an integer preference for a preference rule.
    QString Value;
    vellmoor::TutorialKey TutorialKey = vellmoor::TutorialKey::None;
    // For a tutorial rule: whether it fires once the tutorial has been seen, or while it has not.
    bool TriggerWhenSeen = false;
    RECORD(NotificationEntry, Key, Seconds, Type, Value, TutorialKey, TriggerWhenSeen)
};

// Asset "LocalNotificationsConfig" of the archive "local-notifications-config": the reminders' rules, in the order in
// which they are walked, and the pictures that every reminder shows.
struct LocalNotificationsConfig : Asset {
    static constexpr auto kArchive = "local-notifications-config";
    static constexpr auto kAssetName = "LocalNotificationsConfig";

    QString SmallIconName;
    QString LargeIconName;
    std::vector<NotificationEntry> NotificationEntries;
    RECORD(LocalNotificationsConfig, SmallIconName, LargeIconName, NotificationEntries)
};

}  // namespace vellmoor
