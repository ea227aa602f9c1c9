/*
 * Loads the row of a combat mode, repairs one whose world is below 1, and turns a row's fields
 * into analytics ids and a text key. The caller gets a copy, and a new or repaired row is stored
 * only once a caller saves it. The battle id, the world id and the place key also ask the
 * progression manager for the current mode or battle, so they fit only the row of the mode being
 * played.
 */
#include "run/progression_dao.h"

#include "core/logging/i_logger.h"
#include "core/tools/math_tools.h"
#include "core/tools/rng.h"
#include "platform/text/format.h"
#include "run/analytics_progression_getters.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"

namespace vellmoor {

Task<ProgressionDao> ProgressionDao::GetProgressionData(CombatModeType mode) {
    auto row = co_await GameDatabase()->GetObjectOrDefault<ProgressionDao>("Id", mode);
    if (!row) {
        row = ProgressionDao{.Id = static_cast<int>(mode)};
        // The field's default of 0 would give every new row the same seed.
        row->ResetCardDrawRngSeed();
    } else if (row->CurrentRunWorld < 1) {
        LogError(LoggerTags::Progression,
                 "The persisted data has an invalid value for current run's world. Correcting it to world 1...");
        row->CurrentRunWorld = row->HighestWorldReached = row->HighestWorldViewed = 1;
        row->HighestBattleReached = 0;
    }
    co_return *row;
}

void ProgressionDao::ResetCardDrawRngSeed() {
    CurrentCardDrawRngSeed = static_cast<int>(Rng::Independent().Next());
}

void ProgressionDao::LeaveTrainingShop() {
    IsInTrainingShop = false;
    CurrentTrainingShopOffer = "";
    // Bit i stands for place i of the offer, so the bits must go together with the offer that they
    // describe.
    CurrentTrainingShopTakenPlaces = 0;
    CurrentTrainingShopTaken = "";
    CurrentTrainingShopRefreshes = 0;
}

QString ProgressionDao::AnalyticsRunId() const {
    return PadZeroes(StartedRuns, 3);
}

QString ProgressionDao::AnalyticsBattleId() const {
    if (!IsRunActive) return "null";
    return AnalyticsProgressionGetters::GetFormattedBattleId(Get<IProgressionManager>()->GetBattleIndex());
}

QString FormatWorldIndexToId(int worldIndex) {
    return QString("%1-%2").arg(worldIndex / 3 + 1).arg(worldIndex % 3 + 1);
}

QString ProgressionDao::AnalyticsWorld() const {
    switch (Get<IProgressionManager>()->GetCurrentCombatMode()) {
        case CombatModeType::Standard:
            return PadZeroes(CurrentRunWorld, 2);
        case CombatModeType::ChaosChallenge:
            // The row counts worlds from 1 and the id from 0: world 5 gives index 4, which becomes
            // "2-2".
            return FormatWorldIndexToId(CurrentRunWorld - 1);
    }
    return "invalid_world";
}

QString ProgressionDao::PlaceNameKey() const {
    if (Get<IProgressionManager>()->GetCurrentCombatMode() != CombatModeType::ChaosChallenge) {
        return Format("world_{0}_name", CurrentRunWorld);
    }
    // Reuses the id's own numbering: world 4 gives "2-1", and pack 2 and place 1 are then padded
    // separately.
    const QStringList challenge = FormatWorldIndexToId(CurrentRunWorld - 1).split('-');
    return QString("bounty_W%1_%2_title").arg(PadZeroes(challenge[0].toInt(), 2), PadZeroes(challenge[1].toInt(), 2));
}

QString ProgressionDao::AnalyticsEncounterId() const {
    return AnalyticsProgressionGetters::GetFormattedEncounterId(CurrentBattleVariationIndex);
}

}  // namespace vellmoor
