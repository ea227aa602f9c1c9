#include "storage/persistent_data.h"

#include <boost/core/demangle.hpp>

#include "core/logging/i_logger.h"

namespace vellmoor {

Task<Ref<PersistentData>> PersistentData::Create(Ref<IDatabaseProvider> provider) {
    const Ref<IDatabase> database = provider->GetDatabase();
    const auto store = std::make_shared<PersistentData>(database, co_await database->GetTable<PersistentDataDAO>());
    database->OnRewritten.Subscribe(store.get(), &PersistentData::ReadAgain);
    co_return store;
}

PersistentData::PersistentData(Ref<IDatabase> database, const std::vector<PersistentDataDAO>& rows)
    : database_(std::move(database)) {
    Fill(rows);
}

void PersistentData::Fill(const std::vector<PersistentDataDAO>& rows) {
    databaseCache_.clear();
    for (const PersistentDataDAO& row : rows) databaseCache_[row.Id] = row.Serialization;
}

// The values of a save taken from the cloud, pending payments and seen flags among them, and not those of the one it
// replaced. A value set while the read is under way is written after it, and stays.
Task<> PersistentData::ReadAgain() {
    setWhileReading_.emplace();
    const auto rows = co_await database_->GetTable<PersistentDataDAO>();
    Fill(rows);
    for (const auto& [key, text] : setWhileReading_->asKeyValueRange()) databaseCache_[key] = text;
    setWhileReading_.reset();
}

void PersistentData::Read(const QString& valueKey, const std::type_info& type,
                          const std::function<void(const JsonReader&)>& read) const {
    if (!HasValue(valueKey)) return;
    const QString text = databaseCache_[valueKey];
    try {
        const JsonSource source{.name = valueKey};
        read(JsonReader(ParseJson(text.toUtf8(), valueKey), source));
    } catch (const Error& error) {
        LogError(QString("%1 Your serialized data cannot be read as %2, your data is: \n%3")
                     .arg(error.what(), boost::core::demangle(type.name()).c_str(), text));
    }
}

void PersistentData::Write(const QString& valueKey, const QJsonValue& value) {
    const QString text = JsonText(value);
    databaseCache_[valueKey] = text;
    if (setWhileReading_) (*setWhileReading_)[valueKey] = text;
    database_->InsertData(PersistentDataDAO{valueKey, text});
}

}  // namespace vellmoor
