#pragma once

#include "core/constants/character.h"
#include "quests/tutorial/tutorial_key.h"

// Which tutorial belongs to which moment; `None` where there is none.
namespace vellmoor::TutorialKeyProvider {

TutorialKey GetForCombatHelpButton(Character character, int battleIndex);
TutorialKey GetForStartOfCombat(Character character, int world, int battleIndex);
// An Error for a character that cannot be played.
TutorialKey GetForCampaignScreenTutorial(Character character);

}  // namespace vellmoor::TutorialKeyProvider
