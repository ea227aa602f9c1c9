#pragma once

#include "core/constants/character.h"
#include "platform/async/task.h"

namespace vellmoor {

struct GachaBoxConfig;

// Copies of an equipment box that hold only what certain heroes can wear. No box gives no copy.
namespace GachaBoxCloner {

Ref<GachaBoxConfig> CloneEntriesForHero(const Ref<GachaBoxConfig>& box, const std::vector<Character>& heroes);
Ref<GachaBoxConfig> CloneEntriesForHero(const Ref<GachaBoxConfig>& box, Character hero);
Task<Ref<GachaBoxConfig>> CloneUnlockedHeroesEntries(Ref<GachaBoxConfig> box);
Ref<GachaBoxConfig> CloneSelectedHeroEntries(const Ref<GachaBoxConfig>& box);
// Loads the catalogue's entries of every item that the box (or its copy) can give, so that a draw from it earns its
// item at once.
Task<> LoadEquipmentEntries(const GachaBoxConfig& box);

}  // namespace GachaBoxCloner
}  // namespace vellmoor
