/*
 * Two constant tables tie tutorial keys to text: one gives the string a key is saved under, the
 * other turns an old preference name into today's key. Each function walks one table from the top,
 * so there is no state to set up and the order of calls does not matter. A key without a saved
 * string throws, while an unknown old name quietly gives `None`.
 */
#include "quests/tutorial/tutorial_key.h"

#include "platform/system/error.h"

namespace vellmoor {
namespace {

using enum TutorialKey;

// These strings identify the rows of the save, so changing one leaves the flag behind under the
// old text and the tutorial counts as not seen again. A new enum value needs a line here before
// its flag can be read or written.
constexpr std::pair<TutorialKey, const char*> kSaveStrings[] = {
    {FirstAccessIntro, "Intro_FirstAccessIntro"},
    {FirstStoreAccessFocusOnChest, "Store_FirstAccessFocusOnChest"},
    {InventoryFromCombat, "Inventory_FromCombat"},
    {InventoryIntroduction, "Inventory_FirstTime"},
    {StoreFromCombat, "Store_FromCombat"},
    {ChaosRiftExplanation, "ChaosRift_Explanation"},
    {FirstRunWithEquipment, "WorldSelector_FirstRunWithEquipment"},
    {OpenChestWithKey, "Store_OpenChestWithKey"},
    {FirstComboActivation, "Combat_FirstComboActivation"},
    {EndTurnExplanation, "Combat_EndTurnExplanation"},
    {ComboMeterBroke, "Combat_ComboMeterBroke"},
    {SwordsmanUseCards, "Swordsman_UseCards"},
    {SwordsmanAction, "Swordsman_Action"},
    {SwordsmanReadyButton, "Swordsman_ReadyButton"},
    {SwordsmanSkipChooseCard, "Swordsman_SkipChooseCard"},
    {SwordsmanFury, "Swordsman_Fury"},
    {SwordsmanDefend, "Swordsman_Defend"},
    {SwordsmanSwapEnemies, "Swordsman_SwapEnemies"},
    {SwordsmanEnemyIntention, "Swordsman_EnemyIntention"},
    {SwordsmanHelp1, "Swordsman_Help1"},
    {SwordsmanHelp2, "Swordsman_Help2"},
    {SwordsmanHelp3, "Swordsman_Help3"},
    {WitchInitial, "Witch_Initial"},
    {WitchCombo, "Witch_Combo"},
    {WitchComplete, "Witch_Complete"},
};

// "HasPlayed", for example, becomes FirstAccessIntro, which is now saved as
// "Intro_FirstAccessIntro". Keys with no old flag, such as WitchComplete, have no line.
constexpr std::pair<const char*, TutorialKey> kOldKeys[] = {
    {"HasSeenSimplifiedTutorial_1_1", SwordsmanUseCards},
    {"HasSeenSimplifiedTutorial_1_2", SwordsmanAction},
    {"HasSeenSimplifiedTutorial_1_ReadyButton", SwordsmanReadyButton},
    {"HasSeenSimplifiedTutorial_1_SkipChooseCardPrefsKey", SwordsmanSkipChooseCard},
    {"HasSeenSimplifiedTutorial_2_1", SwordsmanFury},
    {"HasSeenSimplifiedTutorial_2_2", SwordsmanDefend},
    {"HasSeenSimplifiedTutorial_3_1", SwordsmanSwapEnemies},
    {"HasSeenSimplifiedTutorial_3_2", SwordsmanEnemyIntention},
    {"HasSeenEndGameScreenWithNewItemsInInventory", InventoryFromCombat},
    {"HasSeenInventoryScreenTutorial", InventoryIntroduction},
    {"HasSeenWitchInitialTutorial", WitchInitial},
    {"HasSeenWitchComboTutorial", WitchCombo},
    {"HasPlayed", FirstAccessIntro},
};

}  // namespace

QString TutorialKeySave::SaveString(TutorialKey key) {
    for (const auto& [saved, text] : kSaveStrings) {
        if (saved == key) return text;
    }
    // Reached when no line matched. Falling back to a shared text instead would make several keys
    // read and write the same row.
    throw Error(QString("Key %1 does not have a SaveString defined").arg(EnumName(key)));
}

// Follows the order of the table, and leaves out `None` and `InventoryInfo`, so SaveString accepts
// each key returned.
std::vector<TutorialKey> TutorialKeySave::SavedKeys() {
    std::vector<TutorialKey> keys;
    for (const auto& [key, text] : kSaveStrings) keys.push_back(key);
    return keys;
}

QStringList OldTutorialKeys::All() {
    QStringList names;
    for (const auto& [name, key] : kOldKeys) names << name;
    return names;
}

// The name must match exactly, including case. Check the result for `None` before passing it to
// SaveString, which throws for it.
TutorialKey OldTutorialKeys::GetNew(const QString& oldKey) {
    for (const auto& [name, key] : kOldKeys) {
        if (oldKey == name) return key;
    }
    return None;
}

}  // namespace vellmoor
