#pragma once

#include <QStringList>

#include "content/localization/string_formatter.h"
#include "platform/async/event.h"

namespace vellmoor {

// A JSON document of the form language: key: text.
struct TextTable {
    QString name;
    QByteArray json;
};

// The texts shown to the player, in the language that the player chose.
class ILocalization : public Service {
public:
    virtual QString CurrentLanguage() = 0;
    // Ignored for a language without texts.
    virtual void SetCurrentLanguage(const QString& language) = 0;
    virtual const QStringList& Languages() const = 0;
    // A text that is already there is kept.
    virtual void AddLocalizationStrings(const std::vector<TextTable>& tables) = 0;

    // A missing key is logged as an error. It gives the English text, or a null string when there is none.
    virtual QString Get(const QString& key) = 0;
    // Throws FormatError; `Localize` does not.
    virtual QString GetAndFormat(const QString& key, const QStringList& values) = 0;
    virtual bool Contains(const QString& key) = 0;
    // The text of a key in one language, whichever the player chose, or nothing when that language lacks it.
    virtual std::optional<QString> FindIn(const QString& language, const QString& key) const = 0;

    Event<> OnLanguageChange;
};

QString Localize(const QString& key);

// A number with its thousands grouped as the player's language writes them, to the unit: "12,400", in Spanish
// "12.400". Every amount that is grouped on screen goes through here, so that one screen never groups another way.
QString LocalizeAmount(const FormatArg& amount);

// The key's text with its placeholders filled, or unfilled when the translation is broken.
template <class... Args>
QString Localize(const QString& key, const Args&... args) {
    return StringFormatter::TryFormat(Localize(key), args...);
}

}  // namespace vellmoor
