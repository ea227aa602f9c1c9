/*
 * Loads duration formatters by asset name and turns seconds into text, with a fixed pattern, one
 * chosen by length, or total hours before a pattern.
 */
#include "ui/time/time_span_formatter.h"

#include "platform/assets/archive.h"
#include "platform/assets/asset_types.h"
#include "platform/text/format.h"

namespace vellmoor {

Ref<TimeSpanFormatter> TimeSpanFormatter::Named(const QString& name) {
    return Archives::Load<TimeSpanFormatter>("ui/time/" + name);
}

QString TimeSpanSimpleFormatter::GetDisplayTime(qint64 seconds) const {
    return FormatDuration(seconds, timeDisplayFormat);
}

QString TimeSpanDynamicDurationFormatter::GetDisplayTime(qint64 seconds) const {
    if (formats.empty()) throw Error("The duration formatter " + AssetName() + " has no formats");
    // Leaving the last entry out of the search makes it the fallback. With thresholds 60, 3600 and
    // 0, 60 seconds take the second, since 60 > 60 is false.
    const auto entry = std::find_if(formats.begin(), formats.end() - 1,
                                    [&](const ThresholdFormat& format) { return format.minEpoch > seconds; });
    return FormatDuration(seconds, entry->format);
}

QString TimeSpanTotalHoursFormatter::GetDisplayTime(qint64 seconds) const {
    // 93909 / 3600 gives 26 hours, not the 2 left after a full day.
    return Format("{0:D2}:{1}", seconds / 3600, FormatDuration(seconds, afterTotalHoursDisplayFormat));
}

REGISTER_ASSETS(TimeSpanSimpleFormatter, TimeSpanDynamicDurationFormatter, TimeSpanTotalHoursFormatter);

}  // namespace vellmoor
