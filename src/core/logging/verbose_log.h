#pragma once

#include "core/logging/i_logger.h"
#include "core/tools/text_tools.h"

namespace vellmoor {

NAMED_ENUM(VerboseLoggingGroup, BehaviourExecution, AssetLoading, SoundFx, ChestAnimation, TimedRewards, TouchBlocking,
           Survey, ProgressionConfig, Store, Inventory, Bundles, Database, Energy, StoreRating, TrainingCardshop,
           Quests, EquipTokensDistribution, AdventurePoints, ChaosChallenge, PassiveEarnings, ProgressionTrack);

// The gate for the chattiest messages. It is closed for every group; the testers' switches are only reported.
namespace VerboseLog {

bool CanLog(VerboseLoggingGroup group);
void TryLog(VerboseLoggingGroup group, const LogTag& tag, const QString& message);
// The message in a colour, by name or as a QColor, wrapped only when the group lets it through.
template <class Color>
void TryLog(VerboseLoggingGroup group, const LogTag& tag, const QString& message, const Color& color) {
    if (CanLog(group)) LogInfo(tag, WrapColor(message, color));
}
void Toggle(VerboseLoggingGroup group);

}  // namespace VerboseLog

}  // namespace vellmoor
