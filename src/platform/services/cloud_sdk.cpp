/*
 * Turns calls about analytics and crashes into entries of two separate report files. Analytics
 * entries pass one process-wide switch, which starts on; crash entries ignore it. The dependency
 * check looks at the folder that both write to, and the fix creates it.
 */
#include "platform/services/cloud_sdk.h"

#include "platform/services/outside_services.h"
#include "platform/services/report_file.h"

namespace vellmoor {
namespace {

bool isCollecting = true;

void Collect(const QString& kind, const QJsonObject& entry) {
    if (isCollecting) ReportFile::Append(CloudAnalyticsSdk::kReport, kind, entry);
}

void ReportCrashData(const QString& kind, const QJsonObject& entry) {
    // Returns quietly where LogEvent throws, because an error raised here would surface in the
    // middle of logging another.
    if (OutsideServices::Mode(OutsideService::CrashReports) == ServiceMode::Failure) return;
    ReportFile::Append(CrashReports::kReport, kind, entry);
}

}  // namespace

Task<DependencyStatus> CloudSdk::CheckDependencies() {
    co_await NextFrame();
    const QFileInfo folder(ReportFile::Folder());
    // A missing folder is told apart first, since it would also count as not writable, and
    // creating it helps only in the first case.
    if (!folder.isDir()) co_return DependencyStatus::UnavailableMissing;
    co_return folder.isWritable() ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

Task<> CloudSdk::FixDependencies() {
    co_await NextFrame();
    QDir().mkpath(ReportFile::Folder());
}

void CloudAnalyticsSdk::SetCollectionEnabled(bool enabled) {
    isCollecting = enabled;
}

void CloudAnalyticsSdk::LogEvent(const QString& name, const QJsonArray& parameters) {
    // Comes before the collection switch, so a failing service throws even while collection is
    // off.
    if (OutsideServices::Mode(OutsideService::Analytics) == ServiceMode::Failure) {
        throw OutsideServiceError("The analytics service has failed");
    }
    Collect("event", {{"name", name}, {"parameters", parameters}});
}

void CloudAnalyticsSdk::SetUserProperty(const QString& name, const QString& value) {
    Collect("property", {{"name", name}, {"value", value}});
}

void CloudAnalyticsSdk::SetUserId(const QString& userId) {
    Collect("user", {{"id", userId}});
}

void CrashReports::SetUserId(const QString& userId) {
    ReportCrashData("user", {{"id", userId}});
}

void CrashReports::Log(const QString& message) {
    ReportCrashData("log", {{"message", message}});
}

void CrashReports::RecordNonFatal(const QString& message) {
    ReportCrashData("non-fatal", {{"message", message}});
}

}  // namespace vellmoor
