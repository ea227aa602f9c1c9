#pragma once

#include "platform/async/task.h"
#include "platform/records/enum_names.h"

// The hub's home, the campaign screen, is where the store, the heroes, the gear, the quests and a run's end lead back
// to. They go there through this opener; the hub's screen sets it from a static object of its own file, so that
// nothing here or in those features names the hub.
namespace vellmoor {

// Which world the campaign screen opens on.
NAMED_ENUM(WorldFocusCriterion, None, HighestUnlocked, LastSelected, LastPlayed);

namespace CampaignScreen {

bool SetOpener(Task<> (*open)(WorldFocusCriterion initialWorldCriterion));
Task<> Open(WorldFocusCriterion initialWorldCriterion);

}  // namespace CampaignScreen
}  // namespace vellmoor
