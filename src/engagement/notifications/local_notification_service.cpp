/*
 * Turns the authored rules into notifications scheduled through NotificationService. Setup
 * registers that service and loads the rules. After that they are decided on two paths: the loop
 * started by SetCanUpdate withdraws everything and walks anew, while CheckForNotifications walks
 * without withdrawing. Both read the tutorials' state first and then call Walk, which runs without
 * a wait. The keys that a walk reaches are kept in one list, and that list is what
 * CancelAllNotifications withdraws.
 */
#include "engagement/notifications/local_notification_service.h"

#include <QScopeGuard>

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/tools/threading_utility.h"
#include "engagement/notifications/notification_service.h"
#include "platform/async/time.h"
#include "platform/services/preferences.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor {
namespace {

constexpr auto kLogTag = "Notification";
constexpr auto kChannel = "Vellmoor";
// Reminders fire from 9:00 to 21:59 on the player's clock.
constexpr int kFirstHour = 9;
constexpr int kLastHour = 21;

}  // namespace

Task<Ref<LocalNotificationService>> LocalNotificationService::Create() {
    const auto service = std::make_shared<LocalNotificationService>();
    co_await service->Setup();
    co_return service;
}

Task<> LocalNotificationService::Setup() {
    GameServices::RegisterService<NotificationService>(
        std::make_shared<NotificationService>(kChannel, kChannel, kChannel));
    config_ = co_await BundleResources::LoadAssetAsync<LocalNotificationsConfig>(LocalNotificationsConfig::kArchive,
                                                                                 LocalNotificationsConfig::kAssetName);
    if (!config_) {
        throw Error(QString("The reminders' rules %1/%2 cannot be loaded")
                        .arg(LocalNotificationsConfig::kArchive, LocalNotificationsConfig::kAssetName));
    }
    // Set last, after the rules are known to be there: the focus listener asks IsSetup before it
    // starts a walk, and a walk dereferences config_.
    isSetup_ = true;
}

// The offset is added first and only the result is judged. At 20:15 with 10800 seconds the result
// is 23:15, which becomes 9:15 of the next day. At 23:40 with 7200 seconds it is 1:40, already on
// the next date, so it becomes 9:40 of that same date. A result of 21:59 stays as it is, since
// only the hour is compared.
QDateTime LocalNotificationService::FireTime(const QDateTime& now, int seconds) {
    const QDateTime at = now.toLocalTime().addSecs(seconds);
    const QTime time = at.time();
    const auto atFirstHour = [&](QDate day) {
        return QDateTime(day, QTime(kFirstHour, time.minute(), time.second(), time.msec()), Qt::LocalTime);
    };
    if (time.hour() < kFirstHour) return atFirstHour(at.date());
    if (time.hour() > kLastHour) return atFirstHour(at.date().addDays(1));
    return at;
}

void LocalNotificationService::SetLocalNotification(const QString& id, const QString& key, int seconds) {
    const auto localization = Get<ILocalization>();
    const QString titleKey = key + "_title";
    // Nothing but the game's own texts reaches the desktop.
    if (!localization->Contains(key) || !localization->Contains(titleKey)) {
        return LogError(kLogTag, QString("The reminder %1 has no text %2 and is not scheduled").arg(id, key));
    }
    // Needs config_, so the rules must be loaded before this is called. The id is not added to
    // activeNotificationId_ here; Walk does that, so an id scheduled directly is not covered by
    // CancelAllNotifications.
    Get<NotificationService>()->SetLocalNotification(id, localization->Get(titleKey), localization->Get(key),
                                                     FireTime(Time::LocalNow(), seconds), config_->SmallIconName,
                                                     config_->LargeIconName, 0, {key, {}});
}

void LocalNotificationService::CancelNotification(const QString& id) {
    std::erase(activeNotificationId_, id);
    Get<NotificationService>()->CancelLocalNotification(id);
}

void LocalNotificationService::SetCanUpdate(bool status) {
    // Clearing the flag does not stop the loop at once: the loop sees it at its next check. If the
    // flag is set again before then, the same loop simply carries on.
    canUpdate_ = status;
    // A main menu made again finds the loop running and leaves it alone.
    if (canUpdate_ && !loop_.IsRunning()) loop_ = routines_.Start(HandleNotificationsUpdate(RefTo(this)));
}

void LocalNotificationService::CancelAllNotifications() {
    // Walks over a copy, because CancelNotification erases from the list itself and would
    // invalidate the iteration.
    for (const QString& id : std::vector(activeNotificationId_)) CancelNotification(id);
}

void LocalNotificationService::CheckForNotifications() {
    WalkTheRules();
}

Task<> LocalNotificationService::UntilChecked() {
    co_await Until([this] { return walksUnderWay_ == 0; });
}

Task<std::vector<bool>> LocalNotificationService::SeenTutorials(Ref<const LocalNotificationsConfig> config) {
    std::vector<bool> seen;
    // Adds one value for each entry, in the entries' order, because Walk looks the answer up by
    // the entry's index. The && asks the tutorial service only for tutorial rules. The config is a
    // parameter by value, so the entries outlive the waits in between.
    for (const NotificationEntry& entry : config->NotificationEntries) {
        seen.push_back(entry.Type == LocalNotificationType::TutorialBased &&
                       co_await Get<ITutorialService>()->HasSeen(std::vector{entry.TutorialKey}));
    }
    co_return seen;
}

Task<> LocalNotificationService::WalkTheRules() {
    ++walksUnderWay_;
    // The guard lowers the count on every way out, an exception included; otherwise UntilChecked
    // would wait for good and the hand-off would not happen.
    const auto done = qScopeGuard([this] { --walksUnderWay_; });
    // A reference of its own keeps the rules alive across the wait, since Walk takes them by plain
    // reference.
    const Ref<const LocalNotificationsConfig> config = config_;
    Walk(*config, co_await SeenTutorials(config));
}

// A world or a preference that matches ends the walk: the rules after it are neither scheduled nor taken on.
void LocalNotificationService::Walk(const LocalNotificationsConfig& config, const std::vector<bool>& seen) {
    const int world = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).CurrentRunWorld;
    for (std::size_t index = 0; index < config.NotificationEntries.size(); ++index) {
        const NotificationEntry& entry = config.NotificationEntries[index];
        // A key is listed as soon as its rule is reached, whether or not the rule then schedules
        // anything, so that a later CancelAllNotifications covers it. The search keeps repeated
        // walks from listing it twice.
        if (std::ranges::find(activeNotificationId_, entry.Key) == activeNotificationId_.end()) {
            activeNotificationId_.push_back(entry.Key);
        }
        const auto schedule = [&] { SetLocalNotification(entry.Key, entry.Key, entry.Seconds); };
        switch (entry.Type) {
            case LocalNotificationType::WorldBased: {
                bool isNumber = false;
                // Text that is not a whole number leaves isNumber false, so it is not mistaken for
                // world 0.
                const int entryWorld = entry.Value.toInt(&isNumber);
                if (!isNumber) {
                    return LogError(kLogTag, QString("The reminder %1 names no world but \"%2\"; the rules after "
                                                     "it are left out")
                                                 .arg(entry.Key, entry.Value));
                }
                // With the player in world 3 and rules for worlds 2, 3 and then a timed one, the
                // first is passed over, the second is scheduled and the timed one is not reached.
                // The order of the entries therefore matters.
                if (world == entryWorld) return schedule();
                break;
            }
            case LocalNotificationType::TimeBased:
                schedule();
                break;
            case LocalNotificationType::PrefsBased:
                // A preference that was never written reads as 0 and so matches, just like one
                // stored as 0.
                if (Preferences::GetInt(entry.Value, 0) == 0) return schedule();
                break;
            case LocalNotificationType::TutorialBased:
                // With TriggerWhenSeen false, an unseen tutorial gives false == false and
                // schedules; once it is seen, true == false does not. Unlike the two kinds above,
                // a match lets the walk go on.
                if (seen[index] == entry.TriggerWhenSeen) schedule();
                break;
        }
    }
}

// Holds the service only between its waits, so that the service's end stops it. While the player is away, what was
// handed to the desktop stands, as when a phone puts the game to sleep; the first turn after coming back schedules
// everything anew from that moment.
Routine LocalNotificationService::HandleNotificationsUpdate(std::weak_ptr<LocalNotificationService> service) {
    // The interval is read once, before the first wait, so a later change to the field does not
    // reach a running loop.
    const int frequency = service.expired() ? 0 : service.lock()->updateNotificationFrequency_;
    if (frequency <= 0) co_return LogError(kLogTag, "Update Frenquency cannot be less or equal 0");
    const CancellationToken quit = ThreadingUtility::QuitToken();
    // Asked again after each wait, since the service may have ended, updates may have been turned
    // off or the game may be quitting by then.
    const auto mayGoOn = [&service, &quit] {
        const Ref<LocalNotificationService> running = service.lock();
        return running && running->canUpdate_ && !quit.IsCancellationRequested();
    };
    while (mayGoOn()) {
        if (!NotificationService::IsHandedOff()) {
            // The tutorials are read first; the withdrawal and the walk then follow in one go, so that a quit in
            // between hands over the whole schedule or the last one.
            const std::vector<bool> seen = co_await SeenTutorials(service.lock()->config_);
            if (!mayGoOn()) co_return;
            // Focus may have been lost while the tutorials were read. Without this second look,
            // the refresh would withdraw reminders that the desktop already holds.
            if (!NotificationService::IsHandedOff()) {
                const Ref<LocalNotificationService> running = service.lock();
                // Withdrawing first also drops reminders whose rules no longer match; the walk
                // alone would leave them scheduled.
                running->CancelAllNotifications();
                running->Walk(*running->config_, seen);
            }
        }
        // The field is in milliseconds and the wait in seconds: 10000 / 1000.0 gives 10.
        co_await RealSeconds(frequency / 1000.0);
    }
}

}  // namespace vellmoor
