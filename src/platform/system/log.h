#pragma once

#include <QString>

#include "platform/async/event.h"

namespace vellmoor {

enum class LogLevel { Info, Warning, Error };

// The platform log: a size-capped file in the data folder. Errors also go to the terminal, and so does everything
// else when VELLMOOR_VERBOSE is set. Qt's own warnings, QML's among them, arrive as errors.
namespace Log {

void Info(const QString& message);
void Warning(const QString& message);
void Error(const QString& message);

Event<LogLevel, const QString&>& OnMessage();

// Lines for the crash-report service to keep.
inline Event<const QString&> OnBreadcrumb;

void Open(const QString& path);
void Close();

}  // namespace Log
}  // namespace vellmoor
