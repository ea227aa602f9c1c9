#pragma once

#include "platform/async/task.h"
#include "quests/tutorial/tutorial_key.h"

namespace vellmoor {

namespace CampaignScreenTutorials {

// Opens the tutorial if it is due and unseen, with the HUD out of its way, and leaves the campaign screen's HUD up.
// The keys are FirstRunWithEquipment and OpenChestWithKey; any other is an Error.
Routine TryToShowTutorialAndWaitForItToClose(TutorialKey key);

}  // namespace CampaignScreenTutorials

}  // namespace vellmoor
