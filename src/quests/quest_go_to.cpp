/*
 * Looks a tag up in a fixed table of screens.
 */
#include "quests/quest_go_to.h"

#include "ui/screen_flow/screens.h"

namespace vellmoor {

const char* ScreenOfGoToTag(const QString& tag) {
    // Built on the first call and kept for later ones. Tags must match exactly, letter case
    // included.
    static const std::map<QString, const char*> kScreens = {
        {"GoTo_Inventory", Screens::InventoryScene},   {"GoTo_Adventure", Screens::WorldSelector},
        {"GoTo_Store", Screens::StoreScene},           {"GoTo_CharacterSelection", Screens::HeroSelectScene},
        {"GoTo_Patrol", Screens::PatrolEarningsPopup},
    };
    const auto found = kScreens.find(tag);
    return found == kScreens.end() ? nullptr : found->second;
}

}  // namespace vellmoor
