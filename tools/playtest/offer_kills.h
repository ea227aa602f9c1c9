#pragma once

#include "playtest/subcommand.h"

namespace vellmoor {

// Kills the game at random moments of buying the starter bundle, a struggle bundle and the piggy bank through their
// own screens, each on a save of its own under `folder`. After each kill it checks, over two visits to the campaign
// screen at the next start and one at the start after, that a paid bundle or bank was delivered once and an unpaid one
// not at all. Adds what it counted to the invocation's report under "starter_bundle", "struggle_bundle" and
// "piggy_bank", its faults to `faults` and its errors to `errors`.
void OfferKills(Invocation& invocation, int kills, const QString& folder, QJsonArray& faults, int& errors);

}  // namespace vellmoor
