/*
 * Keeps the texts by language and key, and settles the current language from the cache, the
 * database or the device. Init merges the tables and then begins reading the saved language. Get
 * looks in the current language, and a miss is reported before a substitute is chosen.
 */
#include "content/localization/localization.h"

#include "content/localization/languages_map.h"
#include "core/logging/i_logger.h"
#include "platform/records/json.h"
#include "platform/system/application.h"
#include "storage/i_database_provider.h"

namespace vellmoor {
namespace {

NAMED_ENUM(DatabaseInstanceId, None, Main);

// Save leaves DatabaseInstance at Main, so the saves share one primary key and the read needs only
// the first row.
struct LocalizationDao {
    DatabaseInstanceId DatabaseInstance = DatabaseInstanceId::Main;
    QString CurrentLanguage;
    RECORD(LocalizationDao, DatabaseInstance, CurrentLanguage)
    PRIMARY_KEY(DatabaseInstance)
};

}  // namespace

void MergeTextTable(LocalizationData& data, const TextTable& table,
                    const std::function<void(const QString& language, const QString& key)>& added) {
    // The whole table is parsed before the loop starts, so a malformed one throws while data is
    // still untouched.
    for (auto& [language, texts] : FromJson<LocalizationData>(ParseJson(table.json, table.name), {table.name})) {
        auto& known = data[language];
        // New keys must be reported before the merge, after which they would all count as known.
        if (added) {
            for (const auto& [key, text] : texts) {
                if (!known.contains(key)) added(language, key);
            }
        }
        // merge moves only absent keys: if ok is known and the table has ok and no, just no is
        // added.
        known.merge(texts);
    }
}

QString Localization::DatabasePath() {
    return Application::DataFolder() + '/' + DatabaseName + ".db";
}

Ref<Localization> Localization::Init(const std::vector<TextTable>& tables, Ref<IDatabaseProvider> provider,
                                     Ref<LanguagesMap> languagesMap) {
    const auto store = std::make_shared<Localization>();
    store->languages_ = languagesMap->Offered();
    store->languagesMap_ = std::move(languagesMap);
    store->provider_ = std::move(provider);
    store->AddLocalizationStrings(tables);
    store->savedLanguageRead_ = store->UpdateCurrentLanguageCache();
    return store;
}

Task<> Localization::UpdateCurrentLanguageCache() {
    if (!provider_) co_return;
    try {
        const auto rows = co_await provider_->GetDatabase()->GetTable<LocalizationDao>();
        // A choice made during the read is the newer one.
        if (cachedCurrentLanguage_.isEmpty() && !rows.empty()) cachedCurrentLanguage_ = rows.front().CurrentLanguage;
        // Set only by a read that succeeded. After a failed one it stays false, so CurrentLanguage
        // does not write the device's language over a choice that could not be read.
        isNothingSaved_ = cachedCurrentLanguage_.isEmpty();
    } catch (const Error& error) {
        LogWarning(QString("Cannot read the saved language: ") + error.what());
    }
}

QString Localization::CurrentLanguage() {
    if (!cachedCurrentLanguage_.isEmpty()) return cachedCurrentLanguage_;
    const QString language = languagesMap_->GetSystemLanguage();
    // Saved any sooner, the default would overwrite a choice that is still being read.
    if (isNothingSaved_) Save(language);
    return language;
}

void Localization::SetCurrentLanguage(const QString& language) {
    if (!localizationData_.contains(language)) return;
    // Has to come before Save, which replaces the cached language that this returns.
    const QString previous = CurrentLanguage();
    Save(language);
    OnLocalizationLanguageChange(previous, language);
}

void Localization::Save(const QString& language) {
    // The cache is set even without a database, so the choice then lasts as long as the store.
    cachedCurrentLanguage_ = language;
    if (provider_) provider_->GetDatabase()->InsertData(LocalizationDao{.CurrentLanguage = language});
}

void Localization::AddLocalizationStrings(const std::vector<TextTable>& tables) {
    for (const TextTable& table : tables) {
        const bool hadTexts = !firstLanguage_.isEmpty();
        // While the first table is merged no first language is known, so the callback records
        // nothing and the loop below adds the keys. If en has a and b in the first table, and b
        // and c in the second, the callback adds only c.
        MergeTextTable(localizationData_, table, [this](const QString& language, const QString& key) {
            if (!firstLanguage_.isEmpty() && language == firstLanguage_) firstLanguageKeys_.push_back(key);
        });
        if (hadTexts || localizationData_.empty()) continue;
        // A table lists its languages and keys in order, so the first language is the first table's first one, and
        // every key it has is new.
        firstLanguage_ = localizationData_.begin()->first;
        if (firstLanguage_.isEmpty()) continue;
        for (const auto& [key, text] : localizationData_.begin()->second) firstLanguageKeys_.push_back(key);
    }
}

QString Localization::Get(const QString& key) {
    const QString language = CurrentLanguage();
    const QString* text = Find(language, key);
    return text ? *text : Missing(language, key);
}

QString Localization::GetAndFormat(const QString& key, const QStringList& values) {
    // Without values the text is returned unparsed, so braces in it cannot raise a FormatError.
    return values.isEmpty() ? Get(key) : FormatList(Get(key), {values.begin(), values.end()});
}

// Looks in English whatever the player's language is. A miss gives the marked key in a development
// build and a null string in others.
QString Localization::GetKeyOnFallbackLanguage(const QString& key) {
    if (const QString* text = Find(FallbackLanguage, key)) return *text;
    ReportMissing(CurrentLanguage(), key);
    if (Application::IsDevelopmentBuild()) return Marked(key);
    LogError("Corvel Localization Could Not Find Your Key");
    return {};
}

QStringList Localization::Keys() const {
    return firstLanguageKeys_;
}

// Uses find because operator[] would create the language, and SetCurrentLanguage accepts any that
// exists. The pointer stays valid when more tables are merged, as map nodes do not move.
const QString* Localization::Find(const QString& language, const QString& key) const {
    const auto texts = localizationData_.find(language);
    if (texts == localizationData_.end()) return nullptr;
    const auto text = texts->second.find(key);
    return text == texts->second.end() ? nullptr : &text->second;
}

// Every lookup that misses is told to the library's hook, each time, where a listener would hear of every place that
// shows the text.
void Localization::ReportMissing(const QString& language, const QString& key) {
    if (!key.isEmpty()) LogCentral::LogError(Format("Key {0} was not found in language {1}", key, language));
}

QString Localization::Marked(const QString& key) {
    // {0} is the key and {1} the colour, so the arguments stand in the opposite order to their
    // places in the text.
    return Format("<color=#{1}>{0}</color>", key, "FF0000FF");
}

QString Localization::Missing(const QString& language, const QString& key) {
    ReportMissing(language, key);
    // The mark comes before the fallback, so in a development build a gap shows even where an
    // English text exists.
    if (Application::IsDevelopmentBuild()) return Marked(key);
    const QString* fallback = Find(FallbackLanguage, key);
    return fallback ? *fallback : QString();
}

}  // namespace vellmoor
