#pragma once

#include <map>

#include "platform/async/task.h"
#include "quests/package/quest_records.h"

namespace vellmoor {

class IDatabase;
class IDatabaseProvider;
class IQuestObjective;

// The saved progress of one context's quests. It holds every row of the table, whatever its context, and tells its own
// by their context. Writes are queued, not awaited.
class QuestProgressSave {
public:
    static Task<Ref<QuestProgressSave>> Create(QString saveContext, Ref<IDatabaseProvider> databaseProvider);

    const QString& SaveContext() const { return saveContext_; }
    std::vector<QString> GetAllActiveQuestsId() const;
    // Adds and writes a fresh row for a quest that has none.
    int GetQuestProgressOrInitialize(const QString& questId);
    // Waiting for a quest that has no row, which is logged.
    ClaimStatus GetQuestClaimStatus(const QString& questId) const;
    void SetQuestStatus(const QString& questId, ClaimStatus status);
    // Saves the objective's progress; the quest is Completed once it reaches the target, and never goes back here.
    void UpdateQuestProgress(const QString& questId, const IQuestObjective& objective);
    // Deletes this context's rows and forgets every row.
    void ClearSave();

private:
    QuestProgressSave(QString saveContext, Ref<IDatabase> database)
        : saveContext_(std::move(saveContext)), database_(std::move(database)) {}

    QuestObjectiveDao* Find(const QString& questId);
    void Write(const QuestObjectiveDao& row);

    QString saveContext_;
    Ref<IDatabase> database_;
    std::map<QString, QuestObjectiveDao> cache_;
};

}  // namespace vellmoor
