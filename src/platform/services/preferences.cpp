/*
 * Keeps the preferences as one JSON object in memory, read from disk at the first use and written
 * back whole. Setters and deletions go through Change, which edits the object and, at the first
 * edit since the last save, posts Preferences::Save to the frame loop. Several changes in one
 * frame thus share one write.
 */
#include "platform/services/preferences.h"

#include "platform/async/frame_loop.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/log.h"

namespace vellmoor {
namespace {

bool hasUnsavedChanges = false;

QString PreferencesPath() {
    return Application::DataFolder() + "/preferences.json";
}

QJsonObject ReadPreferences() {
    QFile file(PreferencesPath());
    if (!file.exists()) return {};
    const QJsonDocument document =
        file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    if (document.isObject()) return document.object();

    // The next save would overwrite it, and with it the identifiers that it may still hold.
    const QString keptAside = Application::DataFolder() + "/preferences.damaged.json";
    // QFile::rename refuses a name that is taken, so an earlier kept copy goes first.
    QFile::remove(keptAside);
    file.close();
    const bool isKept = file.rename(keptAside);
    Log::Warning(PreferencesPath() + " cannot be read; using the default preferences" +
                 (isKept ? ", and keeping it as " + keptAside : QString()));
    return {};
}

QJsonObject& Values() {
    static QJsonObject values = ReadPreferences();
    return values;
}

// An undefined value removes the key.
void Change(const QString& key, const QJsonValue& value) {
    // Storing the value that a key already has, or deleting an absent key, ends here without a
    // write: value() gives Undefined for a missing key.
    if (Values().value(key) == value) return;
    Values().insert(key, value);
    if (!std::exchange(hasUnsavedChanges, true)) FrameLoop::Post(Phase::Destruction, Preferences::Save);
}

}  // namespace

int Preferences::GetInt(const QString& key, int fallback) {
    // toInt also gives the fallback for a number that is not whole or does not fit an int, such as
    // 2.5.
    return Values().value(key).toInt(fallback);
}

float Preferences::GetFloat(const QString& key, float fallback) {
    return static_cast<float>(Values().value(key).toDouble(fallback));
}

QString Preferences::GetString(const QString& key, const QString& fallback) {
    return Values().value(key).toString(fallback);
}

bool Preferences::HasKey(const QString& key) {
    return Values().contains(key);
}

void Preferences::SetInt(const QString& key, int value) {
    Change(key, value);
}

void Preferences::SetFloat(const QString& key, float value) {
    Change(key, value);
}

void Preferences::SetString(const QString& key, const QString& value) {
    Change(key, value);
}

void Preferences::DeleteKey(const QString& key) {
    Change(key, QJsonValue::Undefined);
}

void Preferences::DeleteAll() {
    // keys() returns a list of its own, so DeleteKey may shrink the object during the loop.
    for (const QString& key : Values().keys()) DeleteKey(key);
}

void Preferences::Save() {
    if (!std::exchange(hasUnsavedChanges, false)) return;
    KeepWholeFile(PreferencesPath(), QJsonDocument(Values()).toJson());
}

}  // namespace vellmoor
