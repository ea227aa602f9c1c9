/*
 * Tallies cards, enemies, items, worlds and unused behaviour types into content.counts for
 * information alone: nothing here calls Require, so no number can fault the content.
 */
#include <cstdio>

#include "cards/card_config.h"
#include "combat/combos/combo_config.h"
#include "combat/enemies/enemy_config.h"
#include "combat/engine/behaviour_config.h"
#include "combat/statuses/status_library.h"
#include "inventory/emblems/emblem_behaviour.h"
#include "inventory/equipment.h"
#include "platform/assets/asset_types.h"
#include "playtest/content_check.h"
#include "run/progression_config.h"

namespace vellmoor {

CONTENT_CHECK("counts") {
    // The assets come as pairs of address and asset, hence `second`. A card of any other tier is
    // left out of the number.
    const auto isBaseCard = [](const auto& card) { return card.second->CardTier == CardTier::BaseLevel; };
    content.counts["cards"] = static_cast<int>(std::ranges::count_if(content.All<CardConfig>(), isBaseCard));
    content.counts["enemies"] = static_cast<int>(content.All<EnemyConfig>().size());
    content.counts["items"] = static_cast<int>(content.All<EquipmentEntry>().size());

    // The campaign is the mode with the most.
    std::size_t worlds = 0;
    // The largest mode is taken, not the sum: modes of 3 and 5 worlds give 5, and no mode at all
    // gives 0.
    for (const auto& [address, mode] : content.All<ProgressionConfig>()) worlds = std::max(worlds, mode->worlds.size());
    content.counts["worlds"] = static_cast<int>(worlds);

    // Some are spelt "Behavior", and some have no such word in their names at all.
    const QStringList unused =
        AssetTypes::UnusedNamesOf<BehaviourConfig>() + AssetTypes::UnusedNamesOf<StatusBehaviour>() +
        AssetTypes::UnusedNamesOf<StatusActiveImplications>() + AssetTypes::UnusedNamesOf<ComboBehaviour>() +
        AssetTypes::UnusedNamesOf<EmblemBehaviour>();
    if (!unused.isEmpty()) std::printf("No content uses: %s\n", qUtf8Printable(unused.join(", ")));
    // Set for an empty list too, so the count is then 0 rather than absent.
    content.counts["unused_behaviours"] = unused.size();
}

}  // namespace vellmoor
