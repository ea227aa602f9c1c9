/*
 * Empties the list before deregistering in reverse, so a second End finds nothing.
 */
#include "combat/engine/battle_scope.h"

#include <ranges>

namespace vellmoor {

void BattleScope::End() {
    const std::vector<Entry> entries = std::exchange(entries_, {});
    for (const Entry& entry : entries | std::views::reverse) entry.deregister();
}

}  // namespace vellmoor
