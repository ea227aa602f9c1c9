/*
 * Snapshots the selected hero with its reached world, and tells from such data whether another
 * hero owns an item.
 */
#include "inventory/character_cache.h"

#include "core/game_services.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

bool EquipmentBlockChecker::IsBlocked(const Equipment& equipment, const EquipmentBlockCheckData& data) {
    const Character owner = equipment.Entry->Owner;
    return owner != Character::None && owner != data.Character;
}

Task<> CharacterCache::Setup() {
    const Ref<IProgressionManager> progression = Get<IProgressionManager>();
    Character = progression->GetSelectedCharacter();
    const RunHighscore highscore = co_await progression->GetCharacterRunHighscore(Character);
    WorldHighscore = highscore.ReachedWorld;
    BlockCheckData = {Character, WorldHighscore};
    // Set last: during the await above, the hero is already new but the world is not.
    IsSetup = true;
}

}  // namespace vellmoor
