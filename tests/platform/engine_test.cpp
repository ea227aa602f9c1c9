#include "platform/engine.h"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

// A frame whose work fits is followed at the very next deadline; a late one is followed at once, so that running a
// little over costs only what it ran over, not a whole interval.
TEST(FrameDeadlines, KeepToTheirGridAndALateFrameIsFollowedAtOnce) {
    constexpr double kPeriod = 1.0 / 60;
    struct Case {
        double deadline, now, next;
    };
    for (const auto& [deadline, now, next] : {
             Case{0, 0.004, kPeriod},                                  // An early finish waits for the next deadline.
             Case{kPeriod, 2 * kPeriod, 2 * kPeriod},                  // Right on time.
             Case{kPeriod, 2 * kPeriod + 0.001, 2 * kPeriod + 0.001},  // A millisecond over.
             Case{10 * kPeriod, 13.5 * kPeriod, 13.5 * kPeriod},       // Over three intervals late.
         }) {
        EXPECT_NEAR(NextFrameDeadline(deadline, kPeriod, now), next, 1e-9) << deadline << " at " << now;
    }
    // Many frames on time: still on the grid of the first.
    double deadline = 0;
    for (int frame = 0; frame < 100'000; ++frame) deadline = NextFrameDeadline(deadline, kPeriod, deadline);
    EXPECT_NEAR(deadline, 100'000 * kPeriod, 1e-6);
}

}  // namespace
}  // namespace vellmoor
