#pragma once

#include "content/localization/localization.h"

namespace vellmoor {

// The localization service: the store with the shipped texts in it, which also feeds every label that has a key.
class CorvelLocalizationWrapper : public ILocalization {
public:
    // Completes once the saved language is known.
    static Task<Ref<CorvelLocalizationWrapper>> Create();
    // In the device's language, reading and saving nothing: for what the player is told when the data folder cannot
    // be used.
    static Task<Ref<CorvelLocalizationWrapper>> CreateUnsaved();

    explicit CorvelLocalizationWrapper(Ref<Localization> store);

    QString CurrentLanguage() override { return store_->CurrentLanguage(); }
    void SetCurrentLanguage(const QString& language) override { store_->SetCurrentLanguage(language); }
    const QStringList& Languages() const override { return store_->Languages(); }
    void AddLocalizationStrings(const std::vector<TextTable>& tables) override {
        store_->AddLocalizationStrings(tables);
    }
    QString Get(const QString& key) override { return store_->Get(key); }
    QString GetAndFormat(const QString& key, const QStringList& values) override {
        return store_->GetAndFormat(key, values);
    }
    bool Contains(const QString& key) override { return store_->Contains(key); }
    std::optional<QString> FindIn(const QString& language, const QString& key) const override {
        return store_->FindIn(language, key);
    }

private:
    Ref<Localization> store_;
};

}  // namespace vellmoor
