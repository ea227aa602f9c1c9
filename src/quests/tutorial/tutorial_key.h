#pragma once

#include <QStringList>

#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(TutorialKey, None = -1, FirstAccessIntro = 1, FirstStoreAccessFocusOnChest = 2, InventoryFromCombat = 10,
           InventoryIntroduction = 11, InventoryInfo = 12, StoreFromCombat = 13, ChaosRiftExplanation = 15,
           FirstRunWithEquipment = 20, OpenChestWithKey = 21, FirstComboActivation = 22, EndTurnExplanation = 23,
           ComboMeterBroke = 24, SwordsmanUseCards = 100, SwordsmanAction = 101, SwordsmanReadyButton = 102,
           SwordsmanSkipChooseCard = 103, SwordsmanFury = 104, SwordsmanDefend = 105, SwordsmanSwapEnemies = 106,
           SwordsmanEnemyIntention = 107, SwordsmanHelp1 = 130, SwordsmanHelp2 = 131, SwordsmanHelp3 = 132,
           WitchInitial = 150, WitchCombo = 151, WitchComplete = 180);

namespace TutorialKeySave {

// The text under which a key is saved. `None` and `InventoryInfo` have none, which is an Error.
QString SaveString(TutorialKey key);
std::vector<TutorialKey> SavedKeys();

}  // namespace TutorialKeySave

// The preferences in which versions before 1.6.0 kept the flags.
namespace OldTutorialKeys {

QStringList All();
TutorialKey GetNew(const QString& oldKey);

}  // namespace OldTutorialKeys
}  // namespace vellmoor
