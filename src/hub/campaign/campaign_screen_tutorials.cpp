/*
 * Shows either of the campaign screen's two tutorials between hiding the HUD and setting it up
 * again. The caller awaits the whole of it, so the steps of the startup queue do not overlap.
 */
#include "hub/campaign/campaign_screen_tutorials.h"

#include "core/game_services.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "inventory/i_inventory_service.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "ui/hud/i_global_hud.h"

namespace vellmoor {
namespace {

Task<bool> IsDue(TutorialKey key) {
    if (key == TutorialKey::FirstRunWithEquipment) {
        // Due as soon as anything at all is equipped.
        co_return !(co_await Get<IInventoryService>()->GetEquippedEquipments()).IsEmpty();
    }
    if (key != TutorialKey::OpenChestWithKey) throw Error("The campaign screen has no tutorial for that key");
    // Due from the first started run on: 0 gives false, 1 or more gives true.
    co_return Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).StartedRuns >= 1;
}

}  // namespace

Routine CampaignScreenTutorials::TryToShowTutorialAndWaitForItToClose(TutorialKey key) {
    // Whatever the HUD showed before, the campaign's own wallets come back afterwards.
    Get<IGlobalHud>()->HideAllElements();
    if (co_await IsDue(key)) {
        co_await Get<ITutorialService>()->OpenTutorialIfNotSeenAndSetSeen(key, {}, false, true);
    }
    CampaignScreenGraphics::SetupGlobalHud();
}

}  // namespace vellmoor
