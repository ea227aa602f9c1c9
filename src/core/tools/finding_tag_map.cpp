/*
 * Registers FindingTagMapByCredit with the platform's asset types.
 */
#include "core/tools/finding_tag_map.h"

#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(FindingTagMapByCredit);

}  // namespace vellmoor
