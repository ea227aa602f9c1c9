#pragma once

#include "modes/chaos_challenge_data.h"
#include "storage/i_database.h"

namespace vellmoor {

// One row a challenge and hero that has left Waiting.
struct ChaosChallengeDao {
    static constexpr auto DefaultIdFormat = "%1/%2";

    // "2-3/1": the challenge id and the hero's number.
    QString Id;
    ChallengeStatus CharacterStatus = ChallengeStatus::Waiting;
    RECORD(ChaosChallengeDao, Id, CharacterStatus)
    PRIMARY_KEY(Id)

    static QString DaoId(const QString& id, Character character);
    // Not written.
    static ChaosChallengeDao DefaultDao(const QString& id, Character character);
    // The rows whose Id is the key, which is bound, never written into the text.
    static SqlQuery GetChallengeQuery(const QString& daoId);
    static Task<std::vector<ChaosChallengeDao>> GetAllChallenges(Ref<IDatabase> database);
    // The stored row, or DefaultDao: a read never writes.
    static Task<ChaosChallengeDao> GetChallenge(QString id, Character character, Ref<IDatabase> database);
};

}  // namespace vellmoor
