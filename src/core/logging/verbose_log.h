#pragma once

#include "core/logging/i_logger.h"

namespace vellmoor {

NAMED_ENUM(VerboseLoggingGroup, BehaviourExecution, AssetLoading, SoundFx, ChestAnimation, TimedRewards, TouchBlocking,
           Survey, ProgressionConfig, Store, Inventory, Bundles, Database, Energy, StoreRating, TrainingCardshop,
           Quests, EquipTokensDistribution, AdventurePoints, ChaosChallenge, PassiveEarnings, ProgressionTrack);

// The gate for the chattiest messages. It is closed for every group; the testers' switches are only reported.
namespace VerboseLog {

bool CanLog(VerboseLoggingGroup group);
void TryLog(VerboseLoggingGroup group, const LogTag& tag, const QString& message);
void Toggle(VerboseLoggingGroup group);

}  // namespace VerboseLog

}  // namespace vellmoor
