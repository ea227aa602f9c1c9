#pragma once

#include "core/logging/logger_tags.h"
#include "core/logging/verbose_log.h"
#include "platform/text/format.h"

namespace vellmoor {

// The patrol's step-by-step account, in magenta, for the testers who open its verbose group.
template <class... Args>
void PatrolVerbose(const QString& pattern, const Args&... args) {
    // Formatted only for an open gate.
    if (!VerboseLog::CanLog(VerboseLoggingGroup::PassiveEarnings)) return;
    VerboseLog::TryLog(VerboseLoggingGroup::PassiveEarnings, LoggerTags::PassiveEarnings, Format(pattern, args...),
                       "magenta");
}

}  // namespace vellmoor
