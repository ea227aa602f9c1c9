#pragma once

#include "combat/statuses/status_types.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"

// Plain tables by status. A battle takes its numbers, texts and icons from the status library, not from these.
namespace vellmoor {

struct StatusEffectValueEntry {
    SpecialStatus Status = SpecialStatus::None;
    double EffectValue = 0;
    StatusStackMethod EffectCalcType = StatusStackMethod::SubstituteIfHigher;
    RECORD(StatusEffectValueEntry, Status, EffectValue, EffectCalcType)
};

struct StatusEffectsValueConfig : Asset {
    std::vector<StatusEffectValueEntry> StatusEffectValueEntries;
    RECORD(StatusEffectsValueConfig, StatusEffectValueEntries)

    double GetStatusEffectValue(SpecialStatus status) const { return RowOf(status).EffectValue; }
    StatusStackMethod GetStatusEffectCalcType(SpecialStatus status) const { return RowOf(status).EffectCalcType; }

private:
    StatusEffectValueEntry RowOf(SpecialStatus status) const;
};

struct StatusDisplayData {
    SpecialStatus Type = SpecialStatus::None;
    QString Title;
    QString Description;
    PictureRef DefaultIcon;
    PictureRef stackedIcon;
    RECORD(StatusDisplayData, Type, Title, Description, DefaultIcon, stackedIcon)

    const QString& StackedIcon() const { return stackedIcon.isEmpty() ? DefaultIcon : stackedIcon; }
};

struct StatusDisplayDataConfig : Asset {
    std::vector<StatusDisplayData> displayDatas;
    RECORD(StatusDisplayDataConfig, displayDatas)

    // A status without a row is logged, and gets a dummy.
    StatusDisplayData TryGetData(SpecialStatus status) const;
    // Appends a row to be filled in for every status that has none.
    void TryCreateAllEntries();
};

}  // namespace vellmoor
