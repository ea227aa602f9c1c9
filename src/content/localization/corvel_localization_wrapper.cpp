/*
 * Builds the localization service, with or without a database, and ties its store to the global
 * text source that labels and pictures read. Both factories load the shipped assets first. The
 * constructor then passes language changes on, installs the lookup and announces it.
 */
#include "content/localization/corvel_localization_wrapper.h"

#include "content/localization/text_asset_provider.h"
#include "platform/text/label.h"
#include "storage/database_provider.h"

namespace vellmoor {

Task<Ref<CorvelLocalizationWrapper>> CorvelLocalizationWrapper::Create() {
    const TextAssetProvider texts = co_await TextAssetProvider::Instantiate();
    const auto database = DatabaseProvider::Create(Localization::DatabaseName, Localization::DatabasePath(),
                                                   DataMigrationOptions::OnlyRegisterVersion, SQLDatabase::Kind::Cache);
    const auto store = Localization::Init(texts.localizationStrings, database, texts.languagesMap);
    // Without this wait the first texts could come in the device's language instead of the saved
    // one.
    co_await store->SavedLanguageRead();
    co_return std::make_shared<CorvelLocalizationWrapper>(store);
}

Task<Ref<CorvelLocalizationWrapper>> CorvelLocalizationWrapper::CreateUnsaved() {
    const TextAssetProvider texts = co_await TextAssetProvider::Instantiate();
    co_return std::make_shared<CorvelLocalizationWrapper>(
        Localization::Init(texts.localizationStrings, nullptr, texts.languagesMap));
}

CorvelLocalizationWrapper::CorvelLocalizationWrapper(Ref<Localization> store) : store_(std::move(store)) {
    store_->OnLocalizationLanguageChange.Subscribe(this, [this] {
        TextSource::OnChange();
        OnLanguageChange();
    });
    // The lookup is global and can outlast the store, so it holds a weak pointer and gives a null
    // string afterwards.
    TextSource::Lookup = [weakStore = std::weak_ptr(store_)](const QString& key) {
        const auto store = weakStore.lock();
        return store ? store->Get(key) : QString();
    };
    // Subscribers that refreshed before there was a lookup get their text now.
    TextSource::OnChange();
}

}  // namespace vellmoor
