/*
 * Counts how often each encounter was tried, whether it was beaten and how many tries that took.
 * Reads narrow a query from the hero down to the battle or the variation, and a missing row reads
 * as 0 or false. Changes go through Update, which chains each one behind the one before.
 * UpdateAfter then reads the row, creates it if needed, applies the change and stores it.
 */
#include "run/encounter_tries_service.h"

#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "storage/sql_queries.h"

namespace vellmoor {

// The columns from CharacterId to BattleVariationIndex together name the encounter, and FindRow
// looks a row up by them.
struct EncounterTriesDao : IncrementedIdDao {
    int CharacterId = 0;
    vellmoor::CombatModeType CombatModeType = vellmoor::CombatModeType::Standard;
    int World = 0;
    int BattleIndex = 0;
    int BattleVariationIndex = 0;
    int Tries = 0;
    bool Beaten = false;
    // Tries at the first win.
    int TriesCountToBeat = 0;
    DERIVED_RECORD(EncounterTriesDao, IncrementedIdDao, CharacterId, CombatModeType, World, BattleIndex,
                   BattleVariationIndex, Tries, Beaten, TriesCountToBeat)
};

namespace {

// The query must already have a condition, as the text added starts with AND. Placeholder and
// argument are added together, which keeps the two in the same order.
SqlQuery Narrowed(SqlQuery query, const QString& column, const SqlValue& value) {
    query.text += QString(" AND %1=?").arg(column);
    query.arguments.push_back(value);
    return query;
}

SqlQuery HeroQuery(Character hero) {
    return SqlQueries::SelectWhereEnum<EncounterTriesDao>("CharacterId", hero);
}

SqlQuery BattleQuery(const BattleSpecification& battle) {
    const SqlQuery ofMode = Narrowed(HeroQuery(battle.Character), "CombatModeType", battle.CombatModeType);
    return Narrowed(Narrowed(ofMode, "World", battle.World), "BattleIndex", battle.BattleIndex);
}

// The encounter is taken by value, so that the coroutine still has it after it has been suspended.
Task<std::optional<EncounterTriesDao>> FindRow(EncounterSpecification encounter) {
    const auto rows = co_await GameDatabase()->ReadQuery<EncounterTriesDao>(
        Narrowed(BattleQuery(encounter), "BattleVariationIndex", encounter.BattleVariationIndex));
    co_return rows.empty() ? std::nullopt : std::optional(rows.front());
}

Task<int> SumTries(SqlQuery query) {
    int sum = 0;
    for (const EncounterTriesDao& row : co_await GameDatabase()->ReadQuery<EncounterTriesDao>(query)) sum += row.Tries;
    co_return sum;
}

}  // namespace

Task<int> EncounterTriesService::GetEncounterTriesToBeat(EncounterSpecification encounter) {
    const auto row = co_await FindRow(encounter);
    // 0 also stands for an encounter that was tried but not yet beaten.
    co_return row ? row->TriesCountToBeat : 0;
}

Task<int> EncounterTriesService::GetEncounterTries(EncounterSpecification encounter) {
    const auto row = co_await FindRow(encounter);
    co_return row ? row->Tries : 0;
}

Task<bool> EncounterTriesService::IsEncounterBeaten(EncounterSpecification encounter) {
    const auto row = co_await FindRow(encounter);
    co_return row && row->Beaten;
}

Task<int> EncounterTriesService::GetBattleTries(BattleSpecification battle) {
    // The query leaves the variation open, so 2 tries at one variation and 3 at another give 5.
    return SumTries(BattleQuery(battle));
}

Task<int> EncounterTriesService::GetBattleTries(Character character) {
    // Adds up the hero's tries over all modes, worlds and battles.
    return SumTries(HeroQuery(character));
}

EncounterSpecification EncounterTriesService::GetCurrentEncounterSpecification() const {
    const auto progression = Get<IProgressionManager>();
    return {{progression->GetSelectedCharacter(), progression->GetCurrentCombatMode(), GetCurrentRunWorld(*progression),
             progression->GetBattleIndex()},
            progression->GetCurrentEncounterVariationIndex()};
}

Task<> EncounterTriesService::IncrementTries(EncounterSpecification encounter) {
    return Update(encounter, [](EncounterTriesDao& row) { ++row.Tries; });
}

Task<> EncounterTriesService::IncrementTriesForCurrentBattle() {
    // The exchange clears the flag as it reads it, so one increment is skipped and the next one
    // counts.
    if (std::exchange(shouldIgnoreFirstEncounterIncrement_, false)) return {};
    return IncrementTries(GetCurrentEncounterSpecification());
}

Task<> EncounterTriesService::TryToMarkCurrentEncounterAsBeaten() {
    return Update(GetCurrentEncounterSpecification(), [](EncounterTriesDao& row) {
        // The count is frozen at the first win: beaten on try 3, it stays 3 when later runs raise
        // Tries to 5.
        if (!std::exchange(row.Beaten, true)) row.TriesCountToBeat = row.Tries;
    });
}

// One at a time, so that two new rows never get the same id.
Task<> EncounterTriesService::Update(EncounterSpecification encounter, Change change) {
    // The new task becomes the one that the next update waits for.
    return lastUpdate_ = UpdateAfter(lastUpdate_, encounter, change);
}

Task<> EncounterTriesService::UpdateAfter(Task<> earlier, EncounterSpecification encounter, Change change) {
    co_await UntilEnded(earlier);
    // Read after the earlier update has ended, so that its change is included: two increments in
    // quick succession give 2, not 1.
    std::optional<EncounterTriesDao> row = co_await FindRow(encounter);
    if (!row) {
        row = co_await IncrementedIdDao::CreateDaoWithNextId<EncounterTriesDao>(GameDatabase());
        // A new row needs the full place filled in, or the next FindRow would miss it and another
        // row would be made.
        row->CharacterId = static_cast<int>(encounter.Character);
        row->CombatModeType = encounter.CombatModeType;
        row->World = encounter.World;
        row->BattleIndex = encounter.BattleIndex;
        row->BattleVariationIndex = encounter.BattleVariationIndex;
    }
    change(*row);
    // The same call stores a new row and one that was read and changed.
    co_await GameDatabase()->InsertData(*row);
}

}  // namespace vellmoor
