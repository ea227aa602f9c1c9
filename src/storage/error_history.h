#pragma once

#include "storage/i_database.h"

namespace vellmoor {

struct ErrorHistoryDao {
    int Id = 0;
    QString Error;
    QString Data;
    qint64 EpochTime = 0;
    RECORD(ErrorHistoryDao, Id, Error, Data, EpochTime)
    AUTO_INCREMENT_KEY(Id)
    STORED_VALUES(MOMENT_VALUES(EpochTime))
};

// Failures that the save must remember. The game never reads them: they are for whoever inspects a copy of it.
namespace ErrorHistoryRegister {

// Writes to the save unless another database is given.
Task<> Register(const QString& error, const QString& data, const Ref<IDatabase>& database = nullptr);

}  // namespace ErrorHistoryRegister
}  // namespace vellmoor
