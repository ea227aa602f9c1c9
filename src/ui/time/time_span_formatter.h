#pragma once

#include <vector>

#include "platform/assets/asset.h"

namespace vellmoor {

// Turns seconds into text. The shipped ones are "Compact" (2h 05m), "Clock" (26:05:09) and "Full" (2h 5m 9s).
struct TimeSpanFormatter : Asset {
    static Ref<TimeSpanFormatter> Named(const QString& name);

    virtual QString GetDisplayTime(qint64 seconds) const = 0;
};

struct TimeSpanSimpleFormatter : TimeSpanFormatter {
    QString GetDisplayTime(qint64 seconds) const override;

    QString timeDisplayFormat = "h'h 'm'm 's's'";
    RECORD(TimeSpanSimpleFormatter, timeDisplayFormat)
};

struct ThresholdFormat {
    int minEpoch = 0;
    QString format;
    RECORD(ThresholdFormat, minEpoch, format)
};

// Uses the first entry whose threshold lies above the duration, or else the last.
struct TimeSpanDynamicDurationFormatter : TimeSpanFormatter {
    QString GetDisplayTime(qint64 seconds) const override;

    std::vector<ThresholdFormat> formats;
    RECORD(TimeSpanDynamicDurationFormatter, formats)
};

// Counts the days into the hours.
struct TimeSpanTotalHoursFormatter : TimeSpanFormatter {
    QString GetDisplayTime(qint64 seconds) const override;

    QString afterTotalHoursDisplayFormat = "m'm 's's'";
    RECORD(TimeSpanTotalHoursFormatter, afterTotalHoursDisplayFormat)
};

}  // namespace vellmoor
