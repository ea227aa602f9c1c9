#include "quests/quest_go_to.h"

#include "core/game_services.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

const char* ScreenOfGoToTag(const QString& tag) {
    static const std::map<QString, const char*> kScreens = {
        {"GoTo_Inventory", Screens::InventoryScene},   {"GoTo_Adventure", Screens::WorldSelector},
        {"GoTo_Store", Screens::StoreScene},           {"GoTo_CharacterSelection", Screens::HeroSelectScene},
        {"GoTo_Patrol", Screens::PatrolEarningsPopup},
    };
    const auto found = kScreens.find(tag);
    return found == kScreens.end() ? nullptr : found->second;
}

bool LeadsToAPlaceNotBuilt(const QString& tag) {
    if (tag.isEmpty()) return false;
    const char* screen = ScreenOfGoToTag(tag);
    return !screen || !Get<IScreenFlowController>()->HasScreen(screen);
}

}  // namespace vellmoor
