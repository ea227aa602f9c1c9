#include "storage/system_dao.h"

#include "core/async/task_tools.h"
#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "platform/async/time.h"
#include "storage/i_database_service.h"

namespace vellmoor {
namespace {

// The updates wait for this however long it takes: a default row written back would wipe the player's history.
Task<SystemDao> ReadRow() {
    co_return (co_await GameDatabase()->GetObjectOrDefault<SystemDao>("Id", SystemDao::SystemId)).value_or(SystemDao());
}

}  // namespace

Task<SystemDao> SystemDao::GetSystemData() {
    const Task<SystemDao> read = ReadRow();
    co_await TaskTools::WaitOrTimeOut(read, 10, 100);
    co_return read.IsCompleted() ? read.Result() : SystemDao();
}

Task<int> SystemDao::IncrementSessionCounter() {
    SystemDao row = co_await ReadRow();
    ++row.Sessions;
    GameDatabase()->InsertData(row);
    co_return row.Sessions;
}

Task<> SystemDao::UpdateSessionDatesIncrementDaysPlayed() {
    SystemDao row = co_await ReadRow();
    const QDateTime today = Time::LocalNow().date().startOfDay(Qt::UTC);
    if (row.FirstSessionDateTime == NullDateTime()) row.FirstSessionDateTime = today;
    // A day counted while the clock was ahead gives way to today, uncounted, so that the days count on from here.
    const qint64 last = Epoch::StartNoLaterThan(row.LastSessionDateTime.toSecsSinceEpoch(), today.toSecsSinceEpoch(),
                                                LoggerTags::Database, "the days played");
    if (row.LastSessionDateTime != NullDateTime())
        row.LastSessionDateTime = QDateTime::fromSecsSinceEpoch(last, Qt::UTC);
    if (row.LastSessionDateTime.daysTo(today) >= 1) {
        row.LastSessionDateTime = today;
        ++row.CumulativeDaysPlayed;
    }
    GameDatabase()->InsertData(row);
}

Task<> SystemDao::UpdateAllSessionsEpochTime(qint64 epochTime) {
    return UpdateColumn<SystemDao>("AllSessionsEpochTime", epochTime);
}

}  // namespace vellmoor
