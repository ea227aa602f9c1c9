#include "storage/persistent_data.h"

#include <boost/core/demangle.hpp>

#include "core/logging/i_logger.h"

namespace vellmoor {

Task<Ref<PersistentData>> PersistentData::Create(Ref<IDatabaseProvider> provider) {
    const Ref<IDatabase> database = provider->GetDatabase();
    co_return std::make_shared<PersistentData>(database, co_await database->GetTable<PersistentDataDAO>());
}

PersistentData::PersistentData(Ref<IDatabase> database, const std::vector<PersistentDataDAO>& rows)
    : database_(std::move(database)) {
    for (const PersistentDataDAO& row : rows) databaseCache_[row.Id] = row.Serialization;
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
    database_->InsertData(PersistentDataDAO{valueKey, text});
}

}  // namespace vellmoor
