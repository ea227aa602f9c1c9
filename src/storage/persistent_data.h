/*
 * Answers reads from a hash filled from the table; a write changes the hash first, then queues the
 * row, and a rewritten database fills it anew.
 */
#pragma once

#include "storage/i_database_provider.h"
#include "storage/i_persistent_data.h"

namespace vellmoor {

struct PersistentDataDAO {
    QString Id;
    QString Serialization;
    RECORD(PersistentDataDAO, Id, Serialization)
    PRIMARY_KEY(Id)
};

class PersistentData : public IPersistentData {
public:
    static Task<Ref<PersistentData>> Create(Ref<IDatabaseProvider> provider);

    // Takes rows already read, since a constructor cannot await; Create does.
    PersistentData(Ref<IDatabase> database, const std::vector<PersistentDataDAO>& rows);

    bool HasValue(const QString& valueKey) const override { return databaseCache_.contains(valueKey); }

private:
    void Fill(const std::vector<PersistentDataDAO>& rows);
    Task<> ReadAgain();
    void Read(const QString& valueKey, const std::type_info& type,
              const std::function<void(const JsonReader&)>& read) const override;
    void Write(const QString& valueKey, const QJsonValue& value) override;

    Ref<IDatabase> database_;
    QHash<QString, QString> databaseCache_;
    // ReadAgain engages it before its read, and Write then records here too, because Fill clears
    // the cache.
    std::optional<QHash<QString, QString>> setWhileReading_;
};

}  // namespace vellmoor
