/*
 * Appends timestamped JSON entries to one file per report name and reads them back by kind. Append
 * moves a file past the cap aside to ".old", and Read takes ".old" before the current file, which
 * keeps the entries in the order they were written.
 */
#include "platform/services/report_file.h"

#include "platform/async/time.h"
#include "platform/system/application.h"

namespace vellmoor::ReportFile {
namespace {

QString PathOf(const QString& name) {
    return Folder() + '/' + name + ".jsonl";
}

}  // namespace

QString Folder() {
    return Application::DataFolder() + "/reports";
}

void Append(const QString& name, const QString& kind, QJsonObject entry) {
    const QString path = PathOf(name);
    const QFileInfo info(path);
    if (!info.exists()) QDir().mkpath(Folder());
    // The size is taken before the write, so the line that crosses the cap still goes into this
    // file, and the next call moves it.
    if (info.size() > kMaxSize) {
        QFile::remove(path + ".old");
        QFile::rename(path, path + ".old");
    }
    entry["time"] = Time::UtcNow().toString(Qt::ISODateWithMs);
    entry["kind"] = kind;
    QFile file(path);
    // Unbuffered, so that the count from write shows a short write at once.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) return;
    const qint64 before = file.size();
    const QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
    // A line cut short by a full disk would run into the next one, and whoever reads the file would lose both.
    if (file.write(line) != line.size()) file.resize(before);
}

std::vector<QJsonObject> Read(const QString& name, const QString& kind) {
    std::vector<QJsonObject> entries;
    for (const char* suffix : {".old", ""}) {
        QFile file(PathOf(name) + suffix);
        if (!file.open(QIODevice::ReadOnly)) continue;
        while (!file.atEnd()) {
            const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
            if (entry["kind"] == kind) entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace vellmoor::ReportFile
