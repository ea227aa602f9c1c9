#pragma once

#include "platform/records/record.h"

namespace vellmoor {

// The remote "StoreRating": when the rating popup may be shown. A field that the value lacks reads false, 0 or empty.
struct StoreRatingRemoteConfig {
    static constexpr auto kRemoteKey = "StoreRating";

    bool Active = false;
    // App starts counted so far, this one included.
    int NumberOfSessionsRequired = 0;
    // Play time over all sessions, as "0d0h0m".
    QString MinimumSessionTime;
    RECORD(StoreRatingRemoteConfig, Active, NumberOfSessionsRequired, MinimumSessionTime)
};

}  // namespace vellmoor
