/*
 * Fills a pattern, and turns a FormatError into a log entry and the unfilled pattern. Other
 * exceptions still reach the caller.
 */
#include "content/localization/string_formatter.h"

#include "core/logging/i_logger.h"

namespace vellmoor::StringFormatter {
namespace {

constexpr const char* WrongFormatMessage = "<color=red>String is badly formatted: </color>";

void LogFormatError(const QString& format, const FormatArgs& args) {
    // The report is joined with +, not formatted, since the broken pattern would only throw again.
    QString report = WrongFormatMessage + format + ". Arguments: ";
    for (const FormatArg& arg : args) report += arg.ToString() + ',';
    LogError(LoggerTags::UI, report);
}

}  // namespace

QString TryFormatList(const QString& format, const FormatArgs& args) {
    try {
        return FormatList(format, args);
    } catch (const FormatError&) {
        LogFormatError(format, args);
        return format;
    }
}

}  // namespace vellmoor::StringFormatter
