#pragma once

#include <QStringList>

#include <functional>

#include "platform/assets/asset.h"

namespace vellmoor {

// The localization library's hook for what it cannot find: a missing text, a device language with no table. The game
// hangs nothing on it, so what it is told goes nowhere, and never into the game's log: a device language without a
// table is an ordinary case, and a missing text already shows as the English one, or as its key in red in a
// development build. The tests' harness listens, so that a text that content lacks fails a test.
struct LogCentral {
    static inline std::function<void(const QString&)> Listener;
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
