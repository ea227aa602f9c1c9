/*
 * Info, Warning and Error pass their lines to Write, which appends them to the file, may print
 * them, and then tells the OnMessage listeners. Qt's messages come in through OnQtMessage, which
 * Open installs and Close removes. The file and the notifying flag have no lock, so a message from
 * another thread is queued onto the application's thread.
 */
#include "platform/system/log.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopedValueRollback>
#include <QThread>
#include <atomic>
#include <cstdio>

#include "platform/async/time.h"

namespace vellmoor::Log {
namespace {

constexpr qint64 kMaxFileSize = 1024 * 1024;

std::unique_ptr<QFile> file;
bool isNotifying = false;
// Read on whichever thread Qt reports from.
std::atomic<QtMessageFilter> qtMessageFilter = nullptr;

void AppendToFile(const QByteArray& line) {
    if (!file) return;
    // In append mode the position is the file's size, so a file is only rolled over by the first
    // line after it has passed the limit. One older file is kept.
    if (file->pos() > kMaxFileSize) {
        const QString path = file->fileName();
        QFile::remove(path + ".old");
        file->rename(path + ".old");
        Open(path);
    }
    if (file->isOpen()) file->write(line);
}

void Write(LogLevel level, const QString& message) {
    static const bool verbose = qEnvironmentVariableIsSet("VELLMOOR_VERBOSE");
    static constexpr const char* kLevels[] = {"info: ", "warning: ", "error: "};

    const QByteArray line = kLevels[static_cast<int>(level)] + message.toUtf8() + '\n';
    if (verbose || level == LogLevel::Error) std::fputs(line.constData(), stderr);
    AppendToFile(Time::UtcNow().toString(Qt::ISODateWithMs).toUtf8() + ' ' + line);

    // The line is in the file by now; only the announcement is left out.
    if (isNotifying) return;  // A listener that logs must not hear itself.
    const QScopedValueRollback guard(isNotifying, true);
    OnMessage()(level, message);
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (const QtMessageFilter filter = qtMessageFilter.load()) {
        const std::optional<QtMsgType> kept = filter(type, context, message);
        if (!kept) return;
        if (type != QtFatalMsg) type = *kept;
    }
    const LogLevel level = type == QtDebugMsg || type == QtInfoMsg ? LogLevel::Info : LogLevel::Error;
    // Without an application there is no thread to queue onto, and after a fatal message Qt ends
    // the process before a queued call could run.
    if (!qApp || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    } else if (QThread::currentThread() == qApp->thread()) {
        Write(level, message);
    } else {
        // Captured by value, because the call runs after this function has returned.
        QMetaObject::invokeMethod(qApp, [level, message] { Write(level, message); }, Qt::QueuedConnection);
    }
}

}  // namespace

void Info(const QString& message) {
    Write(LogLevel::Info, message);
}

void Warning(const QString& message) {
    Write(LogLevel::Warning, message);
}

void Error(const QString& message) {
    Write(LogLevel::Error, message);
}

Event<LogLevel, const QString&>& OnMessage() {
    static auto* event = new Event<LogLevel, const QString&>;  // Never destroyed: destructors of statics may log.
    return *event;
}

void SetQtMessageFilter(QtMessageFilter filter) {
    qtMessageFilter = filter;
}

void Open(const QString& path) {
    file = std::make_unique<QFile>(path);
    file->open(QIODevice::Append | QIODevice::Unbuffered);
    qInstallMessageHandler(OnQtMessage);
}

void Close() {
    qInstallMessageHandler(nullptr);
    file.reset();
}

}  // namespace vellmoor::Log
