/*
 * Reads the shipped settings.ini at the first lookup, lays the data folder's values over it and
 * keeps the result in one map for the run. SettingOf gives a reference into that map, through
 * which Text reads and Set writes; no file is changed.
 */
#include "platform/services/settings.h"

#include "platform/system/application.h"
#include "platform/system/error.h"
#include "platform/system/log.h"

namespace vellmoor {
namespace {

QMap<QString, QString> ReadSettingsFile(const QString& folder) {
    const QSettings file(folder + "/settings.ini", QSettings::IniFormat);
    QMap<QString, QString> values;
    // QSettings reads an unquoted value with commas as a list, and joining makes it one text
    // again: a,b stays a,b.
    for (const QString& key : file.allKeys()) values[key] = file.value(key).toStringList().join(',');
    return values;
}

QString& SettingOf(const QString& key) {
    static QMap<QString, QString> values = [] {
        auto shipped = ReadSettingsFile(Application::ShippedFolder());
        for (const auto& [name, value] : ReadSettingsFile(Application::DataFolder()).toStdMap()) {
            if (shipped.contains(name)) {
                shipped[name] = value;
            } else {
                Log::Warning("settings.ini: there is no setting " + name);
            }
        }
        return shipped;
    }();
    // Checked first, because values[key] would add an empty setting for an unknown key.
    if (!values.contains(key)) throw Error("The shipped settings.ini has no setting " + key);
    return values[key];
}

}  // namespace

QString Settings::Text(const QString& key) {
    return SettingOf(key);
}

QUrl Settings::Url(const QString& key, const QString& path) {
    const QString base = Text(key);
    if (base.isEmpty()) return {};
    QUrl url = base.startsWith('/') ? QUrl::fromLocalFile(base) : QUrl(base.contains("://") ? base : "https://" + base);
    // /data and /data/ with the path a.json both give /data/a.json.
    if (!path.isEmpty()) url.setPath(url.path() + (url.path().endsWith('/') ? "" : "/") + path);
    return url;
}

void Settings::Set(const QString& key, const QString& value) {
    SettingOf(key) = value;
}

}  // namespace vellmoor
