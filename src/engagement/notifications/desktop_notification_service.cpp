#include "engagement/notifications/desktop_notification_service.h"

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "platform/services/preferences.h"

namespace vellmoor {
namespace {

// A reminder's text and title are the texts under its key and under the key with "_title", in the language given or
// else the player's.
std::optional<DesktopNotifications::Texts> TextsOf(const QString& key, const QString& language) {
    const auto localization = GameServices::GetService<ILocalization>();
    if (!localization || key.isEmpty()) return std::nullopt;
    const QString titleKey = key + "_title";
    if (!language.isEmpty()) {
        const auto title = localization->FindIn(language, titleKey);
        const auto text = localization->FindIn(language, key);
        if (!title || !text) return std::nullopt;
        return DesktopNotifications::Texts{*title, *text};
    }
    if (!localization->Contains(key) || !localization->Contains(titleKey)) return std::nullopt;
    return DesktopNotifications::Texts{localization->Get(titleKey), localization->Get(key)};
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(const QString& channelId, const QString& channelName,
                                                       const QString& channelDescription) {
    // Set before what an earlier run left is picked up.
    DesktopNotifications::UseTexts(TextsOf);
    isSupported_ = DesktopNotifications::AreAllowed();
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
                                                      int /*notificationStyle*/, const NotificationTexts& texts) {
    if (!isSupported_) return;
    if (Preferences::GetInt(id, -1) != -1) CancelLocalNotification(id);
    // Kept with the key of the game's texts that it shows, if they are such texts.
    const DesktopNotifications::Texts shown{title, description};
    const NotificationTexts source = texts.key.isEmpty() ? NotificationTexts{id, {}} : texts;
    const bool isGameText = TextsOf(source.key, source.language) == shown;
    const int number = DesktopNotifications::Schedule({.channelId = notificationId_,
                                                       .title = title,
                                                       .text = description,
                                                       .smallIcon = smallIcon,
                                                       .largeIcon = largeIcon,
                                                       .fireTime = fireTime,
                                                       .textKey = isGameText ? source.key : QString(),
                                                       .textLanguage = isGameText ? source.language : QString()});
    Preferences::SetInt(id, number);
}

void DesktopNotificationService::CancelLocalNotification(const QString& id) {
    if (!isSupported_) return;
    DesktopNotifications::Withdraw(Preferences::GetInt(id, 0));
    Preferences::DeleteKey(id);
}

}  // namespace vellmoor
