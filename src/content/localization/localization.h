#pragma once

#include <functional>
#include <map>

#include "content/localization/i_localization.h"
#include "platform/async/task.h"

namespace vellmoor {

class IDatabaseProvider;
struct LanguagesMap;

// Language, then key, to text.
using LocalizationData = std::map<QString, std::map<QString, QString>>;

// Adds a table's texts; those already there stay, and `added` hears of each new key, by language and in key order.
// Throws, and adds nothing, when the table is malformed.
void MergeTextTable(LocalizationData& data, const TextTable& table,
                    const std::function<void(const QString& language, const QString& key)>& added = {});

// Every text of the game, and the player's language, which is kept in a database file of its own.
class Localization : public Shared {
public:
    static constexpr auto DatabaseName = "LocalizationDB";
    static constexpr auto FallbackLanguage = "en";
    static QString DatabasePath();

    // Usable at once, in the device's language until the saved one has been read. Without a provider the language is
    // neither read nor saved.
    static Ref<Localization> Init(const std::vector<TextTable>& tables, Ref<IDatabaseProvider> provider,
                                  Ref<LanguagesMap> languagesMap);
    Task<> SavedLanguageRead() const { return savedLanguageRead_; }

    QString CurrentLanguage();
    void SetCurrentLanguage(const QString& language);
    const QStringList& Languages() const { return languages_; }

    void AddLocalizationStrings(const std::vector<TextTable>& tables);
    QString Get(const QString& key);
    QString GetAndFormat(const QString& key, const QStringList& values);
    QString GetKeyOnFallbackLanguage(const QString& key);
    bool Contains(const QString& key) { return Find(CurrentLanguage(), key) != nullptr; }
    std::optional<QString> FindIn(const QString& language, const QString& key) const {
        const QString* text = Find(language, key);
        return text ? std::optional(*text) : std::nullopt;
    }
    // The first language's keys, in the order in which they were added.
    QStringList Keys() const;

    // The old language and the new one.
    Event<const QString&, const QString&> OnLocalizationLanguageChange;

private:
    Task<> UpdateCurrentLanguageCache();
    void Save(const QString& language);
    const QString* Find(const QString& language, const QString& key) const;
    QString Missing(const QString& language, const QString& key);
    static void ReportMissing(const QString& language, const QString& key);
    static QString Marked(const QString& key);

    LocalizationData localizationData_;
    QString firstLanguage_;
    QStringList firstLanguageKeys_;
    QStringList languages_;
    Ref<LanguagesMap> languagesMap_;
    Ref<IDatabaseProvider> provider_;
    QString cachedCurrentLanguage_;
    Task<> savedLanguageRead_;
    bool isNothingSaved_ = false;
};

}  // namespace vellmoor
