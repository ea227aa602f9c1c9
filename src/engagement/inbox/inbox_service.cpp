#include "engagement/inbox/inbox_service.h"

#include "content/remote_config/i_remote_config.h"
#include "core/constants/game_constants.h"
#include "core/logging/i_logger.h"
#include "platform/services/web_view.h"
#include "platform/text/format.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"

namespace vellmoor {

// A malformed value leaves the inbox without a record, so that it cannot stop the game from starting.
void InboxService::Setup(const IDatabaseService& databaseService) {
    database_ = databaseService.GetDatabase();
    const QString text = Get<IRemoteConfig>()->GetValue(INBOX_REMOTE_CONFIG_FIELD);
    if (text.isEmpty()) return;
    try {
        remoteConfig_ = IRemoteConfig::Deserialize<InboxRemoteConfig>(INBOX_REMOTE_CONFIG_FIELD, text);
    } catch (const Error&) {
        LogException(LoggerTags::Inbox);
    }
}

Task<bool> InboxService::ShouldNotify() {
    if (!remoteConfig_) co_return false;
    const InboxDAO row = co_await InboxDAO::GetInboxData(database_);
    // Both sides are single floats, so a stored 0.7 is the remote 0.7 and not older than it.
    if (remoteConfig_->Version > row.LastOpenedVersion) co_return true;
    LogInfo(LoggerTags::Inbox, Format("Inbox version already seen. Seen version: {0}", row.LastOpenedVersion));
    co_return false;
}

// A page that the web view would refuse counts as no address at all.
bool InboxService::ShouldShow() {
    if (!remoteConfig_ || !GameConstants::System::IsInternetReachable()) return false;
    const QUrl page(remoteConfig_->InboxURL, QUrl::StrictMode);
    if (!WebPages::IsAllowedOn(page, "hosts/inbox")) {
        LogInfo(LoggerTags::Inbox, "URI Invalid " + remoteConfig_->InboxURL);
        return false;
    }
    const int startedRuns = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).StartedRuns;
    return startedRuns >= remoteConfig_->RunsToActivate;
}

QString InboxService::GetFormattedInboxUrl() {
    return remoteConfig_ ? remoteConfig_->InboxURL : QString();
}

Task<> InboxService::InboxOpenedProcedure() {
    if (!remoteConfig_) co_return;
    InboxDAO row = co_await InboxDAO::GetInboxData(database_);
    row.LastOpenedVersion = remoteConfig_->Version;
    database_->InsertData(row);
}

}  // namespace vellmoor
