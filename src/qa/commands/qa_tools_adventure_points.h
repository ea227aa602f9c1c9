#pragma once

#include "platform/async/task.h"

namespace vellmoor::QA {

// The testers' label of the adventure-points counters, in the menu's category "AdventurePoints".
struct QAToolsAdventurePoints {
    // One line a counter, "Id: points/target", with the target of the selected hero's furthest world, or -1 when the
    // counter has none for that world.
    static Task<QString> ShowAdventurePoints();
};

}  // namespace vellmoor::QA
