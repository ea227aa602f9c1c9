/*
 * Reports how cloud downloads, uploads and conflicts end, through an analytics service that has to
 * be there from construction on; no record is kept of what was sent.
 */
#pragma once

#include "analytics/i_analytics.h"

namespace vellmoor {

// The cloud sync's events, all named "hv_save_...".
class RemoteDatabaseAnalytics {
public:
    explicit RemoteDatabaseAnalytics(Ref<IAnalytics> analytics);

    void LogDownloadSuccessAnalytics(int bytesDownloaded) const;
    void LogDownloadFailedAnalytics(const QString& reason) const;
    void LogConflictDetected() const;
    void LogUploadSuccessAnalytics() const;
    void LogUploadFailAnalytics(const QString& reason) const;
    void LogConflictResolution() const;

private:
    Ref<IAnalytics> analytics_;
};

}  // namespace vellmoor
