#pragma once

#include <QString>

namespace vellmoor {

// Where a quest's "GoTo_..." tag leads: the screen or popup that it opens, which is also the one that makes the trip
// needless while it is open. Null for a tag that leads nowhere.
const char* ScreenOfGoToTag(const QString& tag);

// A quest whose tag leads to a place the game does not have yet is not offered: the player could not get there to
// do it.
bool LeadsToAPlaceNotBuilt(const QString& tag);

}  // namespace vellmoor
