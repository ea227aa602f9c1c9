#include "economy/rewards/generic_reward_templates_library.h"

#include "content/archives/bundle_resources.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

Ref<GenericRewardTemplatesLibrary> GenericRewardTemplatesLibrary::Load() {
    return BundleResources::LoadAsset<GenericRewardTemplatesLibrary>("ui/rewards", "GenericRewardTemplatesLibrary");
}

std::optional<QString> GenericRewardTemplatesLibrary::TryGetCreditTemplate(Credits credit) const {
    const auto row = std::ranges::find(creditRewards, credit, &CreditRow::Credit);
    if (row != creditRewards.end()) return row->Image;
    LogError(LoggerTags::UI,
             QString("Credit %1 has no template to show it with, and is skipped").arg(EnumName(credit)));
    return std::nullopt;
}

REGISTER_ASSETS(GenericRewardTemplatesLibrary);

}  // namespace vellmoor
