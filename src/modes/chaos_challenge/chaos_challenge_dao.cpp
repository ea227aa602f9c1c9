/*
 * Reads the challenge status of each hero from the database, under a key joined from the challenge
 * id and the hero's number. A single lookup builds the key, queries by it and falls back to a
 * default row.
 */
#include "modes/chaos_challenge/chaos_challenge_dao.h"

#include "storage/sql_queries.h"

namespace vellmoor {

QString ChaosChallengeDao::DaoId(const QString& id, Character character) {
    return QString(DefaultIdFormat).arg(id).arg(static_cast<int>(character));
}

ChaosChallengeDao ChaosChallengeDao::DefaultDao(const QString& id, Character character) {
    return {.Id = DaoId(id, character), .CharacterStatus = ChallengeStatus::Waiting};
}

SqlQuery ChaosChallengeDao::GetChallengeQuery(const QString& daoId) {
    return SqlQueries::SelectWhereEnum<ChaosChallengeDao>("Id", daoId);
}

Task<std::vector<ChaosChallengeDao>> ChaosChallengeDao::GetAllChallenges(Ref<IDatabase> database) {
    return database->ReadQuery<ChaosChallengeDao>(SqlQueries::SelectAll<ChaosChallengeDao>());
}

// The id and the database are taken by value so that they outlive the wait.
Task<ChaosChallengeDao> ChaosChallengeDao::GetChallenge(QString id, Character character, Ref<IDatabase> database) {
    const std::vector<ChaosChallengeDao> rows =
        co_await database->ReadQuery<ChaosChallengeDao>(GetChallengeQuery(DaoId(id, character)));
    co_return rows.empty() ? DefaultDao(id, character) : rows.front();
}

}  // namespace vellmoor
