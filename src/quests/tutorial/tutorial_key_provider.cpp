/*
 * Chooses a tutorial from the hero, the world and the battle's index, using the index as a
 * position in a short list of keys.
 */
#include "quests/tutorial/tutorial_key_provider.h"

#include "platform/system/error.h"

namespace vellmoor::TutorialKeyProvider {
namespace {

using enum TutorialKey;

// `value` gives `None` for an index outside the list, negative ones included, so no range check is
// needed. For the Swordsman's help button, battle 2 gives SwordsmanHelp3 and battle 3 gives
// `None`.
TutorialKey ForBattle(Character character, int battleIndex, const QList<TutorialKey>& swordsmans) {
    if (character == Character::Witch) return QList{WitchInitial, WitchCombo}.value(battleIndex, None);
    return character == Character::Swordsman ? swordsmans.value(battleIndex, None) : None;
}

}  // namespace

TutorialKey GetForCombatHelpButton(Character character, int battleIndex) {
    return ForBattle(character, battleIndex, {SwordsmanHelp1, SwordsmanHelp2, SwordsmanHelp3});
}

// The Witch's battle 1 gives WitchCombo in world 1, but `None` in world 2.
TutorialKey GetForStartOfCombat(Character character, int world, int battleIndex) {
    return world == 1 ? ForBattle(character, battleIndex, {SwordsmanUseCards, SwordsmanEnemyIntention}) : None;
}

TutorialKey GetForCampaignScreenTutorial(Character character) {
    if (character == Character::Swordsman) return SwordsmanHelp1;
    if (character == Character::Witch) return WitchComplete;
    throw Error("No tutorial set for " + EnumName(character));
}

}  // namespace vellmoor::TutorialKeyProvider
