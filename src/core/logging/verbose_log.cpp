/*
 * Writes verbose messages only for groups that CanLog admits.
 */
#include "core/logging/verbose_log.h"

namespace vellmoor {

bool VerboseLog::CanLog(VerboseLoggingGroup) {
    return false;
}

void VerboseLog::TryLog(VerboseLoggingGroup group, const LogTag& tag, const QString& message) {
    if (CanLog(group)) LogInfo(tag, message);
}

void VerboseLog::Toggle(VerboseLoggingGroup group) {
    static std::map<VerboseLoggingGroup, bool> toggleByGroup;
    // A group not seen before enters the map as off, so its first toggle reports ON and its second
    // OFF.
    const bool isOn = toggleByGroup[group] = !toggleByGroup[group];
    const QString token = isOn ? "<color=green>ON</color>" : "<color=red>OFF</color>";
    LogInfo(LoggerTags::Logging, token + ": " + EnumName(group) + " (Verbose)");
}

}  // namespace vellmoor
