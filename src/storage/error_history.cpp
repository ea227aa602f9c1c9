/*
 * Adds one row, stamped with the present time, to the error history of the given database or the
 * game's own.
 */
#include "storage/error_history.h"

#include "core/time/epoch.h"
#include "storage/i_database_service.h"

namespace vellmoor {

Task<> ErrorHistoryRegister::Register(const QString& error, const QString& data, const Ref<IDatabase>& database) {
    const ErrorHistoryDao row{.Error = error, .Data = data, .EpochTime = Epoch::Now()};
    return (database ? database : GameDatabase())->InsertData(row);
}

}  // namespace vellmoor
