/*
 * Helpers that the packer's other code shares: strict JSON reading, writing only what has changed,
 * running programs and running jobs in parallel. They report failure by throwing an Error whose
 * text is meant to be shown as it is.
 */
#include "packer/support.h"

namespace vellmoor::packer {
namespace {

// Qt's parser would keep the last one and say nothing. The text is known to be valid JSON.
void RejectRepeatedKeys(const QByteArray& json, const QString& path) {
    // One set of keys for each object that is open, the innermost last. In {"a": {"a": 1}, "a": 2}
    // the inner "a" goes into its own set, and the second outer one is the repeat.
    std::vector<QSet<QByteArray>> objects;
    QByteArray lastString;
    for (qsizetype at = 0; at < json.size(); ++at) {
        if (json[at] == '"') {
            // Strings are stepped over whole, so braces and colons in them do not count. A
            // backslash takes the next character with it, so that an escaped quote does not end
            // the string.
            const qsizetype start = ++at;
            while (json[at] != '"') at += json[at] == '\\' ? 2 : 1;
            lastString = json.sliced(start, at - start);
        } else if (json[at] == '{') {
            objects.emplace_back();
        } else if (json[at] == '}') {
            objects.pop_back();
        } else if (json[at] == ':') {
            // Outside strings a colon only follows a key, so the last string read is that key.
            if (objects.back().contains(lastString)) {
                throw Error(QString("%1: \"%2\" is written twice").arg(path, lastString));
            }
            objects.back() << lastString;
        }
    }
}

}  // namespace

QJsonDocument ReadJson(const QString& path) {
    const QByteArray text = ReadWholeFile(path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        const QString line = QString::number(text.left(error.offset).count('\n') + 1);
        throw Error(QString("%1, line %2: %3").arg(path, line, error.errorString()));
    }
    // Relies on well-formed text, so it comes after the parser's own check.
    RejectRepeatedKeys(text, path);
    return document;
}

QJsonObject ReadJsonObject(const QString& path) {
    const QJsonDocument document = ReadJson(path);
    if (!document.isObject()) throw Error(path + ": expected an object");
    return document.object();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    if (!QFile::exists(path) || ReadWholeFile(path) != bytes) WriteWholeFile(path, bytes);
}

QByteArray Compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void RunProgram(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    // Puts what the program writes to its error output into the message below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits without a time limit; false here means above all that the program could not be
    // started.
    if (!process.waitForFinished(-1)) throw Error(program + ": " + process.errorString());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw Error(QString("%1 %2 failed:\n%3").arg(program, arguments.join(' '), process.readAll().trimmed()));
    }
}

void RunInParallel(const std::vector<std::function<void()>>& jobs) {
    QMutex mutex;
    QStringList failures;
    QThreadPool pool;
    for (const auto& job : jobs) {
        // The jobs, the mutex and the failures are captured by reference, so the function must not
        // return before waitForDone(). The exception is caught here because it must not leave the
        // pool's thread.
        pool.start([&] {
            try {
                job();
            } catch (const std::exception& error) {
                const QMutexLocker lock(&mutex);
                failures << error.what();
            }
        });
    }
    pool.waitForDone();
    // Threads finish in varying order; sorting makes the message the same each time, and jobs that
    // failed for the same reason share one line.
    failures.sort();
    failures.removeDuplicates();
    if (!failures.isEmpty()) throw Error(failures.join('\n'));
}

}  // namespace vellmoor::packer
