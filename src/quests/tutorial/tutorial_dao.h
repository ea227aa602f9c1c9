#pragma once

#include "platform/records/record.h"

namespace vellmoor {

// A row of the cloud-synced save. A key without a row counts as not seen.
struct TutorialDao {
    QString TutorialKey;
    bool Seen = false;
    RECORD(TutorialDao, TutorialKey, Seen)
    PRIMARY_KEY(TutorialKey)
};

}  // namespace vellmoor
