/*
 * Picks the languages to offer and the one that suits the device, passing over inactive entries in
 * both cases.
 */
#include "content/localization/languages_map.h"

#include "platform/assets/asset_types.h"

namespace vellmoor {

QStringList LanguagesMap::Offered() const {
    QStringList names;
    for (const Language& language : Languages) {
        if (language.Active) names << language.LanguageName;
    }
    // This also holds when the default's own entry is inactive, so the list is never empty.
    if (!names.contains(DefaultLanguageName)) names << DefaultLanguageName;
    return names;
}

QString LanguagesMap::GetSystemLanguage() const {
    const QString device = QLocale::languageToCode(QLocale().language());
    // The first active match wins, so order matters when two entries share a code.
    for (const Language& language : Languages) {
        if (language.Active && language.SystemLanguage == device) return language.LanguageName;
    }
    LogCentral::LogError("There are no languages available. Using default.");
    return DefaultLanguageName;
}

void LogCentral::LogError(const QString& message) {
    if (Listener) Listener(message);
}

REGISTER_ASSETS(LanguagesMap);

}  // namespace vellmoor
