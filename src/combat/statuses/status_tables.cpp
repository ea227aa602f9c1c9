#include "combat/statuses/status_tables.h"

#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(StatusEffectsValueConfig, StatusDisplayDataConfig);

StatusEffectValueEntry StatusEffectsValueConfig::RowOf(SpecialStatus status) const {
    const auto row = std::ranges::find(StatusEffectValueEntries, status, &StatusEffectValueEntry::Status);
    return row != StatusEffectValueEntries.end() ? *row : StatusEffectValueEntry();
}

StatusDisplayData StatusDisplayDataConfig::TryGetData(SpecialStatus status) const {
    const auto row = std::ranges::find(displayDatas, status, &StatusDisplayData::Type);
    if (row != displayDatas.end()) return *row;
    LogWarning(LoggerTags::Combat,
               QString("StatusDisplayData for %1 not found in Config, passing Dummy Data").arg(EnumName(status)));
    return {.Title = "DUMMY", .Description = "DUMMY DESCRIPTION"};
}

void StatusDisplayDataConfig::TryCreateAllEntries() {
    for (const SpecialStatus status : EnumValues<SpecialStatus>()) {
        if (status == SpecialStatus::None || std::ranges::count(displayDatas, status, &StatusDisplayData::Type))
            continue;
        displayDatas.push_back(
            {.Type = status, .Title = "PLACEHOLDER TITLE", .Description = "PLACEHOLDER DESCRIPTION"});
    }
}

}  // namespace vellmoor
