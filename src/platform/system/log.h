#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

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

// Qt's messages pass this before they are logged: it gives the kind to log one as, or none to leave it out. It holds
// from when it is set, however often the log is opened again (as when its file rolls over), until the process ends.
using QtMessageFilter = std::optional<QtMsgType> (*)(QtMsgType, const QMessageLogContext&, const QString&);
void SetQtMessageFilter(QtMessageFilter filter);

void Open(const QString& path);
void Close();

}  // namespace Log
}  // namespace vellmoor
