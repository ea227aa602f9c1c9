#include "analytics/session_time_tracker_service.h"

#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/system/application.h"
#include "storage/i_database_service.h"
#include "storage/system_dao.h"

namespace vellmoor {
namespace {

constexpr int kFoldSeconds = 10;
constexpr double kSaveIntervalSeconds = 30;

}  // namespace

Task<Ref<SessionTimeTrackerService>> SessionTimeTrackerService::Create() {
    const auto service = std::make_shared<SessionTimeTrackerService>();
    FrameLoop::EveryFrame(Phase::Update, service, [timer = service.get()] { timer->CountFrame(); });
    Application::OnPause.Subscribe(service.get(), &SessionTimeTrackerService::OnPause);

    // Not GetSystemData: its answer to a slow read is a total of 0, which would then be stored.
    const std::vector<SystemDao> rows = co_await GameDatabase()->GetTable<SystemDao>();
    if (!rows.empty()) service->allSessionsEpochTimeOnInit_ = rows.front().AllSessionsEpochTime;
    service->SaveAllSessionsTimeLoop().Start();
    co_return service;
}

qint64 SessionTimeTrackerService::GetAllSessionsEpochTime() const {
    return allSessionsEpochTimeOnInit_ + GetCurrentSessionEpochTime();
}

qint64 SessionTimeTrackerService::GetCurrentSessionEpochTime() const {
    return longTimer_ + std::llrint(floatTimer_);
}

// The first frame after a pause is left out too, since its time may span the pause.
void SessionTimeTrackerService::CountFrame() {
    if (isPaused_ || std::exchange(wasPaused_, false)) return;
    floatTimer_ += Time::RealDelta();
    if (floatTimer_ > kFoldSeconds) {
        floatTimer_ -= kFoldSeconds;
        longTimer_ += kFoldSeconds;
    }
}

void SessionTimeTrackerService::OnPause(bool isPaused) {
    isPaused_ = isPaused;
    wasPaused_ |= isPaused;
}

Routine SessionTimeTrackerService::SaveAllSessionsTimeLoop() {
    while (true) {
        co_await Seconds(kSaveIntervalSeconds);
        SystemDao::UpdateAllSessionsEpochTime(GetAllSessionsEpochTime());
    }
}

}  // namespace vellmoor
