#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Running totals over the whole life of a save.
class ICumulativeTrackerService : public Service {
public:
    // The new total can be read at once.
    virtual Task<> IncrementTrackedValue(const QString& key, quint64 incrementValue) = 0;
    virtual quint64 GetTrackedValue(const QString& key) const = 0;
};

}  // namespace vellmoor
