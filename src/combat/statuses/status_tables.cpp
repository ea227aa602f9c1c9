/*
 * Finds the row of a status in two tables, one with display texts and one with effect values, and
 * gives defaults where there is none.
 */
#include "combat/statuses/status_tables.h"

#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"
#include "platform/text/format.h"

namespace vellmoor {
namespace {

template <class Row>
const Row* RowOf(const std::vector<Row>& rows, SpecialStatus Row::* key, SpecialStatus status) {
    // The first matching row wins. The pointer leads into the vector, so it must not be kept once
    // rows are added.
    const auto row = std::ranges::find(rows, status, key);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

StatusDisplayData StatusDisplayDataConfig::TryGetData(SpecialStatus status) const {
    if (const StatusDisplayData* row = RowOf(displayDatas, &StatusDisplayData::Type, status)) return *row;
    LogWarning(LoggerTags::Combat, Format("StatusDisplayData for {0} not found in Config, passing Dummy Data", status));
    return {.Type = SpecialStatus::None, .Title = "DUMMY", .Description = "DUMMY DESCRIPTION"};
}

void StatusDisplayDataConfig::TryCreateAllEntries() {
    for (const SpecialStatus status : EnumValues<SpecialStatus>()) {
        // None gets no row, and statuses that have one keep it, so a second run adds nothing.
        if (status == SpecialStatus::None || RowOf(displayDatas, &StatusDisplayData::Type, status)) continue;
        displayDatas.push_back(
            {.Type = status, .Title = "PLACEHOLDER TITLE", .Description = "PLACEHOLDER DESCRIPTION"});
    }
}

double StatusEffectsValueConfig::GetStatusEffectValue(SpecialStatus status) const {
    const StatusEffectValueEntry* row = RowOf(StatusEffectValueEntries, &StatusEffectValueEntry::Status, status);
    // A missing status counts as 0, without a warning.
    return row ? row->EffectValue : 0;
}

StatusStackMethod StatusEffectsValueConfig::GetStatusEffectCalcType(SpecialStatus status) const {
    const StatusEffectValueEntry* row = RowOf(StatusEffectValueEntries, &StatusEffectValueEntry::Status, status);
    // Without a row the answer is the same stack method that a StatusLibraryEntry starts with.
    return row ? row->EffectCalcType : StatusStackMethod::SubstituteIfHigher;
}

REGISTER_ASSETS(StatusDisplayDataConfig, StatusEffectsValueConfig);

}  // namespace vellmoor
