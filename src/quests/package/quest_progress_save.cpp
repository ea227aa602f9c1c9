/*
 * Keeps quest rows in a memory cache and writes changes through to the database. Create fills the
 * cache once; reads are then answered from it, and a change updates the cached row before it is
 * written. A quest needs its row from GetQuestProgressOrInitialize before its status or progress
 * can be set, since the setters log a missing row and change nothing.
 */
#include "quests/package/quest_progress_save.h"

#include "core/logging/i_logger.h"
#include "quests/package/i_quest.h"
#include "storage/i_database_provider.h"

namespace vellmoor {
namespace {

constexpr auto kTag = "HalvikQuests";

void WarnMissing(const QString& questId) {
    LogWarning(kTag, "Could not find quest with id: " + questId);
}

}  // namespace

Task<Ref<QuestProgressSave>> QuestProgressSave::Create(QString saveContext, Ref<IDatabaseProvider> databaseProvider) {
    const Ref<QuestProgressSave> save(new QuestProgressSave(std::move(saveContext), databaseProvider->GetDatabase()));
    for (QuestObjectiveDao& row : co_await save->database_->GetTable<QuestObjectiveDao>()) {
        // The id is copied out first because the row is moved from in the next statement.
        const QString id = row.QuestId;
        save->cache_.insert_or_assign(id, std::move(row));
    }
    co_return save;
}

// Includes ids from other contexts; QuestService::Create keeps those that match its own quests.
std::vector<QString> QuestProgressSave::GetAllActiveQuestsId() const {
    std::vector<QString> ids;
    for (const auto& [id, row] : cache_) ids.push_back(id);
    return ids;
}

int QuestProgressSave::GetQuestProgressOrInitialize(const QString& questId) {
    if (const QuestObjectiveDao* row = Find(questId)) return row->CurrentProgress;
    const auto& row = cache_[questId] = {questId, saveContext_, 0, ClaimStatus::Waiting};
    Write(row);
    return 0;
}

ClaimStatus QuestProgressSave::GetQuestClaimStatus(const QString& questId) const {
    const auto row = cache_.find(questId);
    if (row != cache_.end()) return row->second.CurrentClaimStatus;
    WarnMissing(questId);
    return ClaimStatus::Waiting;
}

void QuestProgressSave::SetQuestStatus(const QString& questId, ClaimStatus status) {
    QuestObjectiveDao* row = Find(questId);
    if (!row) return WarnMissing(questId);
    row->CurrentClaimStatus = status;
    Write(*row);
}

void QuestProgressSave::UpdateQuestProgress(const QString& questId, const IQuestObjective& objective) {
    QuestObjectiveDao* row = Find(questId);
    if (!row) return WarnMissing(questId);
    row->CurrentProgress = objective.TrackedValueCurrentAmount();
    // Reaching 5 of 5 sets Completed, while 4 of 5 leaves the status as it was.
    if (row->CurrentProgress >= objective.ObjectiveAmount()) row->CurrentClaimStatus = ClaimStatus::Completed;
    Write(*row);
}

// Afterwards a status reads as Waiting, with a warning, until tracking adds the row again.
void QuestProgressSave::ClearSave() {
    database_->WriteQuery<QuestObjectiveDao>("DELETE FROM QuestObjectiveDao WHERE QuestContext=?", {saveContext_});
    cache_.clear();
}

// The pointer stays good while other rows are added, but not past ClearSave.
QuestObjectiveDao* QuestProgressSave::Find(const QString& questId) {
    const auto row = cache_.find(questId);
    return row == cache_.end() ? nullptr : &row->second;
}

void QuestProgressSave::Write(const QuestObjectiveDao& row) {
    database_->InsertData(row);
}

}  // namespace vellmoor
