#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The moments of a battle at which emblems and statuses act.
NAMED_ENUM(TriggerExecutionMoment, StartOfCombat, MonetaryGainDuringRun, StartOfRun, OnCardPlay, OnCombatWin,
           OnCardExile, OnDeath, OnBlueCardPlayed, OnRedCardPlayed, OnGreenCardPlayed, OnCurseCardPlayed,
           OnEndOfEnemyTurn, OnEndOfRound, OnPlayerHitBeforeSignificantDamage, OnEnemyHitBySignificantDamage,
           EnemyReceivedAnAttack, OnPlayerHitAfterSignificantDamage, OnStartOfPlayerTurn, OnEndOfPlayerTurn,
           OnStatusAppliedOnEnemy, OnStatusAppliedOnPlayer, OnDebuffAppliedOnPlayer, OnBuffAppliedOnPlayer,
           OnHealAppliedOnPlayerInCombat, OnEnemyReceivedAttackAndSurvived, OnComboAttackPerformed,
           StartOfRunExceptContinue);

}  // namespace vellmoor
