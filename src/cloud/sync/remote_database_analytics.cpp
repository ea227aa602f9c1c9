/*
 * Turns the outcomes of a cloud sync into analytics events. Each event name is a type of its own,
 * given as the template argument of SendAnalytics, and the methods here only choose that type and
 * build its parameters. Both failure events pass their text through one helper that cuts it, so a
 * caller may hand over a long error message as it is.
 */
#include "cloud/sync/remote_database_analytics.h"

#include "analytics/analytics_event.h"

namespace vellmoor {
namespace {

using DownloadSuccessEvent = NamedEvent<"hv_save_download_success">;
using DownloadFailEvent = NamedEvent<"hv_save_download_fail">;
using ConflictEvent = NamedEvent<"hv_save_conflict">;
// Spelt as the reports have always received it.
using UploadSuccessEvent = NamedEvent<"hv_save_upload_sucess">;
using UploadFailEvent = NamedEvent<"hv_save_upload_fail">;
using ConflictResolvedEvent = NamedEvent<"hv_save_conflict_resolved">;

// A value longer than analytics takes would lose the whole event.
constexpr qsizetype kMaxReasonLength = 100;

// A reason of 130 characters loses its last 30; a shorter one goes unchanged, since left() returns
// the whole string when asked for more than it holds.
AnalyticsParameters Reason(const QString& reason) {
    return {{"failure_reason", reason.left(kMaxReasonLength)}};
}

}  // namespace

RemoteDatabaseAnalytics::RemoteDatabaseAnalytics(Ref<IAnalytics> analytics) : analytics_(std::move(analytics)) {
    // Tests the member, because the parameter has been moved from by now.
    if (!analytics_) throw Error("[RemoteDatabaseAnalytics] analytics reference is null");
}

void RemoteDatabaseAnalytics::LogDownloadSuccessAnalytics(int bytesDownloaded) const {
    SendAnalytics<DownloadSuccessEvent>(AnalyticsParameters{{"bytes_downloaded", bytesDownloaded}});
}

void RemoteDatabaseAnalytics::LogDownloadFailedAnalytics(const QString& reason) const {
    SendAnalytics<DownloadFailEvent>(Reason(reason));
}

void RemoteDatabaseAnalytics::LogConflictDetected() const {
    SendAnalytics<ConflictEvent>();
}

void RemoteDatabaseAnalytics::LogUploadSuccessAnalytics() const {
    SendAnalytics<UploadSuccessEvent>();
}

void RemoteDatabaseAnalytics::LogUploadFailAnalytics(const QString& reason) const {
    SendAnalytics<UploadFailEvent>(Reason(reason));
}

void RemoteDatabaseAnalytics::LogConflictResolution() const {
    SendAnalytics<ConflictResolvedEvent>();
}

}  // namespace vellmoor
