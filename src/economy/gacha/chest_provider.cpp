/*
 * Picks the chest's box from an ordered list by the highest world reached, and logs an error and
 * gives an empty chest when the list has no box for it.
 */
#include "economy/gacha/chest_provider.h"

#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"
#include "platform/text/format.h"
#include "run/i_progression_manager.h"
#include "run/progression_config.h"

namespace vellmoor {

REGISTER_ASSETS(HighestWorldChestProvider);

Task<ProvidedChest> HighestWorldChestProvider::GetChest() const {
    const auto progression = Get<IProgressionManager>();
    const int reachedWorld = (co_await progression->GetGlobalRunHighscore()).ReachedWorld;
    const int worlds = progression->GetProgressionConfig(CombatModeType::Standard)->WorldsAmount();
    // World numbers start at 1 and list positions at 0. With 4 worlds, a reached world of 6 gives
    // index 3, while 0 gives -1 and ends in the error below.
    const int index = std::clamp(reachedWorld, 0, worlds) - 1;
    if (index >= 0 && index < std::ssize(OrderedGachaConfigs)) co_return {OrderedGachaConfigs[index], GachaRarity};

    LogError(LoggerTags::Store, Format("No Chest setup for index {0}", index));
    co_return {};
}

}  // namespace vellmoor
