/*
 * Takes the whole tally, empties it and flies it to the wallets while touch is blocked.
 */
#include "economy/loot/loot_to_hud_graphics.h"

#include "economy/loot/i_loot_acquired_service.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

REGISTER_QML_TYPES(LootToHudGraphics);

Task<bool> LootToHudGraphics::TryAnimateLootToHud() {
    const auto service = Get<ILootAcquiredService>();
    const std::vector<CreditAmount> loot = co_await service->GetAll();
    if (loot.empty()) co_return false;

    // Emptied before the flight, so a second call made during it finds nothing to fly again.
    service->ClearAll();
    Get<ITouchBlockerService>()->BlockTouch(this);
    // Lifts the block when the coroutine ends, also if the animation throws.
    const auto unblock = qScopeGuard([this, blocker = Get<ITouchBlockerService>()] { blocker->UnblockTouch(this); });
    co_await rewardToObjectGraphics->SpawnAndAnimateGroupingByTarget(loot);
    co_return true;
}

}  // namespace vellmoor
