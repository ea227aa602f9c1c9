#pragma once

#include "analytics/i_session_time_tracker_service.h"
#include "platform/async/task.h"

namespace vellmoor {

// Counts real seconds while the game is not paused, and stores the total every half minute of game time.
class SessionTimeTrackerService : public ISessionTimeTrackerService {
public:
    static Task<Ref<SessionTimeTrackerService>> Create();

    qint64 GetAllSessionsEpochTime() const override;
    qint64 GetCurrentSessionEpochTime() const override;

private:
    void CountFrame();
    void OnPause(bool isPaused);
    Routine SaveAllSessionsTimeLoop();

    // Whole tens are folded out of the float, which would otherwise lose precision over hours.
    float floatTimer_ = 0;
    qint64 longTimer_ = 0;
    bool isPaused_ = false;
    bool wasPaused_ = false;
    qint64 allSessionsEpochTimeOnInit_ = 0;
};

}  // namespace vellmoor
