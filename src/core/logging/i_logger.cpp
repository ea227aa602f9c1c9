/*
 * Routes the free logging functions. Calls with a tag go to the registered ILogger and its
 * switches, while calls without one, and breadcrumbs, go straight to the platform log.
 */
#include "core/logging/i_logger.h"

#include "core/logging/logger.h"
#include "platform/system/log.h"

namespace vellmoor {
namespace {

Ref<ILogger> CurrentLogger() {
    // Looked up on every call, so a logger registered later takes over from the next line on.
    if (auto logger = GameServices::GetService<ILogger>()) return logger;
    LoggerConfig everything;
    // Needed because the default is false, with which Logger writes nothing at all.
    everything.LogOnProductionEnvironment = true;
    return std::make_shared<Logger>(everything);
}

}  // namespace

void LogInfo(const LogTag& tag, const QString& message) {
    CurrentLogger()->Log(tag, message);
}

void LogWarning(const LogTag& tag, const QString& message) {
    CurrentLogger()->LogWarning(tag, message);
}

void LogError(const LogTag& tag, const QString& message) {
    CurrentLogger()->LogError(tag, message);
}

void LogException(const LogTag& tag, const std::exception_ptr& error) {
    CurrentLogger()->LogException(tag, error);
}

void LogInfo(const QString& message) {
    Log::Info(message);
}

void LogWarning(const QString& message) {
    Log::Warning(message);
}

void LogError(const QString& message) {
    Log::Error(message);
}

void LeaveBreadcrumb(const QString& message) {
    Log::OnBreadcrumb(message);
}

void ProductionEnvironmentLogger(const LogTag& tag, const QString& message) {
    LogInfo(tag, message);
    // The breadcrumb is left even when the tag's switches silence the log line.
    LeaveBreadcrumb(tag.text + " : " + message);
}

}  // namespace vellmoor
