#pragma once

#include "platform/text/format.h"

// Fills localized patterns. A broken translation must not take a screen down: it is logged and shown unfilled.
namespace vellmoor::StringFormatter {

QString TryFormatList(const QString& format, const FormatArgs& args);

template <class... Args>
QString TryFormat(const QString& format, const Args&... args) {
    return TryFormatList(format, {FormatArg(args)...});
}

}  // namespace vellmoor::StringFormatter
