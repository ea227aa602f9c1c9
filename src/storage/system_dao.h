#pragma once

#include <limits>

#include "platform/async/task.h"
#include "platform/records/table.h"

namespace vellmoor {

// The player's whole history with the game, in one row of the save.
struct SystemDao {
    static constexpr int SystemId = 1;
    static QDateTime NullDateTime() { return FromTicks(0); }

    // The stored row, or a new one when there is none or the read takes too long.
    static Task<SystemDao> GetSystemData();
    // Gives the new count.
    static Task<int> IncrementSessionCounter();
    static Task<> UpdateSessionDatesIncrementDaysPlayed();
    static Task<> UpdateAllSessionsEpochTime(qint64 epochTime);

    int Id = SystemId;
    int Sessions = 0;
    // Both are dates of the device's calendar, stored as their midnight with no time zone.
    QDateTime FirstSessionDateTime = NullDateTime();
    QDateTime LastSessionDateTime = NullDateTime();
    int CumulativeDaysPlayed = 0;
    // Seconds played.
    qint64 AllSessionsEpochTime = 0;
    RECORD(SystemDao, Id, Sessions, FirstSessionDateTime, LastSessionDateTime, CumulativeDaysPlayed,
           AllSessionsEpochTime)
    PRIMARY_KEY(Id)
    STORED_VALUES(VALUES_OF(Sessions, 0, std::numeric_limits<int>::max()),
                  VALUES_OF(CumulativeDaysPlayed, 0, std::numeric_limits<int>::max()),
                  VALUES_OF(AllSessionsEpochTime, 0, std::numeric_limits<qint64>::max()))
};

}  // namespace vellmoor
