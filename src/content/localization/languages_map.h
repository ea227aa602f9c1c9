#pragma once

#include <QStringList>

#include "platform/assets/asset.h"

namespace vellmoor {

// The localization library's own hook for what it cannot find: a missing text, a device language with no table.
struct LogCentral {
    static void LogError(const QString& message);
};

struct Language {
    // The device's language, as its ISO 639 code.
    QString SystemLanguage;
    QString LanguageName;
    bool Active = true;
    RECORD(Language, SystemLanguage, LanguageName, Active)
};

// The languages on offer, and which device gets which.
struct LanguagesMap : Asset {
    // The active languages in order, then the default one unless it is among them.
    QStringList Offered() const;
    QString GetSystemLanguage() const;

    QString DefaultLanguageName = "en";
    std::vector<Language> Languages;
    RECORD(LanguagesMap, DefaultLanguageName, Languages)
};

}  // namespace vellmoor
