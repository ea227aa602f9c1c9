/*
 * Keeps the piggy bank's state as a single database row and turns each operation on it into one
 * SQL statement. Reads go through GetPiggyBankData, which builds and inserts the row when the
 * query finds none; the single-value getters read the whole row and pick one column. Writes go
 * through Update, which changes an existing row but creates none, so a read has to come before the
 * first write.
 */
#include "offers/piggybank/piggy_bank_system_dao.h"

#include "offers/piggybank/piggy_bank_config.h"
#include "platform/system/error.h"

namespace vellmoor {

namespace {

// The assignments become part of the SQL text, so they may hold only fixed text and formatted
// integers; strings go in as ? with their value in the arguments. They must keep no %1 of their
// own, or the second arg would fill that instead of the Id.
void Update(IDatabase& database, const QString& assignments, const SqlValues& arguments = {}) {
    database.WriteQuery<PiggyBankSystemDao>(
        QString("UPDATE PiggyBankSystemDao\nSET %1 WHERE Id=%2;").arg(assignments).arg(PiggyBankSystemDao::FixedId),
        arguments);
}

}  // namespace

Task<PiggyBankSystemDao> PiggyBankSystemDao::CreateDefaultData() {
    const Ref<PiggyBankSystemConfig> config = co_await PiggyBankSystemConfig::Load();
    // Thrown before anything is inserted, so a failed load stores no row and a later read tries
    // again.
    if (!config || config->piggyBankLevels.empty()) throw Error("The piggy bank has no level to start with");
    co_return PiggyBankSystemDao{.CurrentPiggyPoints = config->piggyBankLevels.front().MinHcValue};
}

Task<PiggyBankSystemDao> PiggyBankSystemDao::GetPiggyBankData(Ref<IDatabase> database) {
    const auto rows = co_await database->ReadQuery<PiggyBankSystemDao>(
        QString("SELECT * FROM PiggyBankSystemDao WHERE Id=%1;").arg(FixedId));
    if (!rows.empty()) co_return rows.front();
    const PiggyBankSystemDao row = co_await CreateDefaultData();
    // Queued before any request made after it, so it is there for them.
    database->InsertData(row);
    co_return row;
}

Task<> PiggyBankSystemDao::InitializeDatabase(Ref<IDatabase> database) {
    // The row itself is dropped; the read is made for the insert it does on an empty table.
    co_await GetPiggyBankData(std::move(database));
}

Task<int> PiggyBankSystemDao::GetCurrentPiggyPoints(Ref<IDatabase> database) {
    co_return (co_await GetPiggyBankData(std::move(database))).CurrentPiggyPoints;
}

Task<int> PiggyBankSystemDao::GetAccumulatedPiggyPoints(Ref<IDatabase> database) {
    co_return (co_await GetPiggyBankData(std::move(database))).AccumulatedRunPiggyPoints;
}

Task<QString> PiggyBankSystemDao::GetCurrentlyActivePiggyBank(Ref<IDatabase> database) {
    co_return (co_await GetPiggyBankData(std::move(database))).CurrentlyActivePiggyBank;
}

Task<qint64> PiggyBankSystemDao::GetCurrentBankExpirationEpochTimestamp(Ref<IDatabase> database) {
    co_return (co_await GetPiggyBankData(std::move(database))).CurrentBankExpirationEpochTime;
}

void PiggyBankSystemDao::SetPiggyPoints(IDatabase& database, int points) {
    Update(database, QString("CurrentPiggyPoints = %1").arg(points));
}

void PiggyBankSystemDao::IncrementPiggyPoints(IDatabase& database, int increment) {
    // A negative increment works too: -3 gives "CurrentPiggyPoints + -3".
    Update(database, QString("CurrentPiggyPoints = CurrentPiggyPoints + %1").arg(increment));
}

void PiggyBankSystemDao::IncrementAndTrackPiggyPoints(IDatabase& database, int increment) {
    // One arg fills both %1 markers, so 17 raises both columns by 17.
    Update(database, QString("CurrentPiggyPoints = CurrentPiggyPoints + %1, "
                             "AccumulatedRunPiggyPoints = AccumulatedRunPiggyPoints + %1")
                         .arg(increment));
}

void PiggyBankSystemDao::ResetAccumulatedRunPiggyPoints(IDatabase& database) {
    Update(database, "AccumulatedRunPiggyPoints = 0");
}

void PiggyBankSystemDao::SetCurrentlyActiveBank(IDatabase& database, const QString& levelName) {
    // Bound as an argument, so a quote in the name cannot end the SQL string.
    Update(database, "CurrentlyActivePiggyBank = ?", {levelName});
}

void PiggyBankSystemDao::SetCurrentBankExpirationEpochTimestamp(IDatabase& database, qint64 epochSeconds) {
    Update(database, QString("CurrentBankExpirationEpochTime = %1").arg(epochSeconds));
}

}  // namespace vellmoor
