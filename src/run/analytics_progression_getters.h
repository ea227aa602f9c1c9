#pragma once

#include "platform/async/task.h"

namespace vellmoor {

enum class EventType : int;

// The name of a run event's kind in analytics: "none", "random", "camp" and so on.
QString GetEventName(EventType eventType);

// Campaign progress as analytics events report it.
namespace AnalyticsProgressionGetters {

// The battle index that the selected hero has reached in its highest world.
Task<int> GetLastWorldBattleRecord();
// The same for the world that the campaign run is in.
Task<int> GetBattleRecordForRunningWorld();
// Both count from 1 and have at least two digits.
QString GetFormattedBattleId(int battleIndex);
QString GetFormattedEncounterId(int battleVariationIndex);

}  // namespace AnalyticsProgressionGetters

}  // namespace vellmoor
