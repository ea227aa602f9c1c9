/*
 * Times start-up by storing four clock readings and subtracting neighbouring ones to get three
 * phase lengths. The Register methods must run in the order loading start, hv services, game
 * services, loading end, and the results be read after the last: a moment not yet registered still
 * reads 0 and distorts the phases on either side of it.
 */
#pragma once

#include "core/logging/i_logger.h"
#include "platform/async/time.h"
#include "platform/text/format.h"

namespace vellmoor {

// Notes when each stretch of start-up begins. Durations are in milliseconds.
class LoadingPerformanceTracker {
public:
    void RegisterLoadingStart() {
        loadingStartingMoment_ = Now();
        startingFrame_ = Time::Frame();
    }
    void RegisterHvServicesInitializationStart() { hvServicesStartingMoment_ = Now(); }
    void RegisterGameServicesInitializationStart() { gameServicesStartingMoment_ = Now(); }
    void RegisterLoadingEnd() { loadingFinishingMoment_ = Now(); }

    float preServicesPrepsDuration() const { return (hvServicesStartingMoment_ - loadingStartingMoment_) * 1000; }
    float hvServicesLoadingDuration() const { return (gameServicesStartingMoment_ - hvServicesStartingMoment_) * 1000; }
    float gameServicesLoadingDuration() const { return (loadingFinishingMoment_ - gameServicesStartingMoment_) * 1000; }
    // The two middle moments cancel out, leaving loading end minus loading start: moments of 1.0,
    // 1.5, 3.0 and 4.0 give 500 + 1500 + 1000 = 3000.
    float totalLoadingDuration() const {
        return preServicesPrepsDuration() + hvServicesLoadingDuration() + gameServicesLoadingDuration();
    }

    // The frame count runs up to this call, not to RegisterLoadingEnd, so frames that pass between
    // the two are included.
    void LogLoadingPerformanceResults() const {
        LogInfo(Format("Loaded in {0:0} ms over {4} frames: preparations {1:0}, packages {2:0}, game {3:0}",
                       totalLoadingDuration(), preServicesPrepsDuration(), hvServicesLoadingDuration(),
                       gameServicesLoadingDuration(), Time::Frame() - startingFrame_));
    }

private:
    static float Now() { return static_cast<float>(Time::RealNow()); }

    float loadingStartingMoment_ = 0;
    float hvServicesStartingMoment_ = 0;
    float gameServicesStartingMoment_ = 0;
    float loadingFinishingMoment_ = 0;
    std::int64_t startingFrame_ = 0;
};

}  // namespace vellmoor
