#pragma once

#include <QString>

namespace vellmoor {

// Where a quest's "GoTo_..." tag leads: the screen or popup that it opens, which is also the one that makes the trip
// needless while it is open. Null for a tag that leads nowhere; such a quest is offered all the same.
const char* ScreenOfGoToTag(const QString& tag);

}  // namespace vellmoor
