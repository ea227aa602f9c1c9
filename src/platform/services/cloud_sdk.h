#pragma once

#include <QJsonArray>

#include "platform/async/task.h"
#include "platform/records/enum_names.h"
// The player's account, which analytics and crash reports name.
#include "platform/services/sign_in.h"

// The cloud services that know the player, in their local form. What they are told goes to a ReportFile.
namespace vellmoor {

NAMED_ENUM(DependencyStatus, Available, UnavailableMissing, UnavailablePermission);

// All that the local services depend on is a folder to write to.
namespace CloudSdk {

Task<DependencyStatus> CheckDependencies();
Task<> FixDependencies();

}  // namespace CloudSdk

// Collects while offline too.
namespace CloudAnalyticsSdk {

inline constexpr auto kReport = "analytics";

void SetCollectionEnabled(bool enabled);
// `parameters` holds [name, value] pairs. Throws an OutsideServiceError while the service is failing.
void LogEvent(const QString& name, const QJsonArray& parameters);
void SetUserProperty(const QString& name, const QString& value);
void SetUserId(const QString& userId);

}  // namespace CloudAnalyticsSdk

// Called while errors are being logged, so none of these throws or logs.
namespace CrashReports {

inline constexpr auto kReport = "crashes";

void SetUserId(const QString& userId);
// A breadcrumb.
void Log(const QString& message);
void RecordNonFatal(const QString& message);

}  // namespace CrashReports
}  // namespace vellmoor
