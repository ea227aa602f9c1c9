#include "storage/error_history.h"

#include "platform/async/time.h"
#include "storage/i_database_service.h"

namespace vellmoor {

Task<> ErrorHistoryRegister::Register(const QString& error, const QString& data, const Ref<IDatabase>& database) {
    const ErrorHistoryDao row{.Error = error, .Data = data, .EpochTime = Time::UtcNow().toSecsSinceEpoch()};
    return (database ? database : GameDatabase())->InsertData(row);
}

}  // namespace vellmoor
