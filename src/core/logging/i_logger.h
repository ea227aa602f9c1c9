#pragma once

#include <exception>

#include "core/game_services.h"
#include "core/logging/logger_tags.h"

namespace vellmoor {

// One of LoggerTags or PackageLogTags, or any text.
struct LogTag {
    LogTag(const char* tag) : text(tag) {}
    LogTag(QString tag) : text(std::move(tag)) {}
    LogTag(PackageLogTags tag) : text(EnumName(tag)) {}

    QString text;
};

// Writes tagged lines to the platform log, as far as the logger configuration allows.
class ILogger : public Service {
public:
    virtual void Log(const LogTag& tag, const QString& message) = 0;
    virtual void LogWarning(const LogTag& tag, const QString& message) = 0;
    virtual void LogError(const LogTag& tag, const QString& message) = 0;
    virtual void LogException(const LogTag& tag, const std::exception_ptr& error) = 0;
};

// Short for `Get<ILogger>()->...`. Until start-up has registered the logger, these write every tag.
void LogInfo(const LogTag& tag, const QString& message);
void LogWarning(const LogTag& tag, const QString& message);
void LogError(const LogTag& tag, const QString& message);
void LogException(const LogTag& tag, const std::exception_ptr& error = std::current_exception());

// A line without a tag goes to the engine's own log as it is, whatever the logger's switches say.
void LogInfo(const QString& message);
void LogWarning(const QString& message);
void LogError(const QString& message);

// Leaves a line for crash reports, without logging it.
void LeaveBreadcrumb(const QString& message);
// Logs the message and leaves it as a breadcrumb for crash reports.
void ProductionEnvironmentLogger(const LogTag& tag, const QString& message);

}  // namespace vellmoor
