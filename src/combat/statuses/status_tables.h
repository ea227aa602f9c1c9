#pragma once

#include "combat/statuses/status_types.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"

// Two authored tables by status that stand beside the status library. The battle takes its titles, descriptions,
// icons and values from the library's entries; these serve content work on the statuses.
namespace vellmoor {

struct StatusDisplayData {
    SpecialStatus Type = SpecialStatus::None;
    QString Title;
    QString Description;
    PictureRef DefaultIcon;
    PictureRef stackedIcon;
    RECORD(StatusDisplayData, Type, Title, Description, DefaultIcon, stackedIcon)

    const PictureRef& StackedIcon() const { return stackedIcon.isEmpty() ? DefaultIcon : stackedIcon; }
};

// A title, a description and icons for each status.
struct StatusDisplayDataConfig : Asset {
    std::vector<StatusDisplayData> displayDatas;
    QString iconBundleName;
    bool isPlayer = false;
    RECORD(StatusDisplayDataConfig, displayDatas, iconBundleName, isPlayer)

    // The status's row; a status without one gets a row of dummy texts, and a warning.
    StatusDisplayData TryGetData(SpecialStatus status) const;
    // Adds a row of placeholder texts for each status that has none yet, in the order of the statuses.
    void TryCreateAllEntries();
};

struct StatusEffectValueEntry {
    SpecialStatus Status = SpecialStatus::None;
    double EffectValue = 0;
    StatusStackMethod EffectCalcType = StatusStackMethod::SubstituteIfHigher;
    RECORD(StatusEffectValueEntry, Status, EffectValue, EffectCalcType)
};

// A value and a way of stacking it for each status.
struct StatusEffectsValueConfig : Asset {
    std::vector<StatusEffectValueEntry> StatusEffectValueEntries;
    RECORD(StatusEffectsValueConfig, StatusEffectValueEntries)

    // 0 for a status without a row.
    double GetStatusEffectValue(SpecialStatus status) const;
    // SubstituteIfHigher for a status without a row.
    StatusStackMethod GetStatusEffectCalcType(SpecialStatus status) const;
};

}  // namespace vellmoor
