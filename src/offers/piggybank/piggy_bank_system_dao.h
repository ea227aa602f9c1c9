#pragma once

#include "storage/i_database.h"

namespace vellmoor {

// The piggy bank's whole state, one row of the synced save, so that it travels with the cloud save. The operations
// take the save's database; each write is queued at once, and a write that fails is logged by the database.
struct PiggyBankSystemDao {
    static constexpr int FixedId = 1;

    int Id = FixedId;
    // In hard-currency units; normally between the active level's minimum and maximum.
    int CurrentPiggyPoints = 0;
    // The active level's name; empty until a level has been made active.
    QString CurrentlyActivePiggyBank;
    // Unix seconds of the game clock at which the full bank's offer ends; 0 while no offer runs.
    qint64 CurrentBankExpirationEpochTime = 0;
    // Added since the campaign screen last flew them into the piggy bank's button.
    int AccumulatedRunPiggyPoints = 0;
    RECORD(PiggyBankSystemDao, Id, CurrentPiggyPoints, CurrentlyActivePiggyBank, CurrentBankExpirationEpochTime,
           AccumulatedRunPiggyPoints)
    PRIMARY_KEY(Id)
    // The points never drop below 0; the run's points follow every increment, a lowering one too.
    STORED_VALUES(VALUES_OF(CurrentPiggyPoints, 0, std::numeric_limits<int>::max()),
                  MOMENT_VALUES(CurrentBankExpirationEpochTime))

    // Creates the default row on a save that has none.
    static Task<> InitializeDatabase(Ref<IDatabase> database);
    // The row; on a save without it (a fresh one, or a cloud copy from before the piggy bank) the default row, which is
    // stored. Fails when the configuration cannot be loaded to build it.
    static Task<PiggyBankSystemDao> GetPiggyBankData(Ref<IDatabase> database);

    static Task<int> GetCurrentPiggyPoints(Ref<IDatabase> database);
    static Task<int> GetAccumulatedPiggyPoints(Ref<IDatabase> database);
    static Task<QString> GetCurrentlyActivePiggyBank(Ref<IDatabase> database);
    static Task<qint64> GetCurrentBankExpirationEpochTimestamp(Ref<IDatabase> database);

    // The increments are added by the database itself, so two queued one after the other both count.
    static void SetPiggyPoints(IDatabase& database, int points);
    static void IncrementPiggyPoints(IDatabase& database, int increment);
    // To the points and the run's points, in one statement.
    static void IncrementAndTrackPiggyPoints(IDatabase& database, int increment);
    static void ResetAccumulatedRunPiggyPoints(IDatabase& database);
    static void SetCurrentlyActiveBank(IDatabase& database, const QString& levelName);
    static void SetCurrentBankExpirationEpochTimestamp(IDatabase& database, qint64 epochSeconds);

private:
    // Points at the first level's minimum, no level, no timer and no run points.
    static Task<PiggyBankSystemDao> CreateDefaultData();
};

}  // namespace vellmoor
