#pragma once

#include <QString>

namespace vellmoor {

struct EnemyConfig;

// An enemy as the log and the testers' tools describe it: in one line, and action by action.
QString GetShortLogInfo(const EnemyConfig& config);
QString GetActionsLogInfo(const EnemyConfig& config);

}  // namespace vellmoor
