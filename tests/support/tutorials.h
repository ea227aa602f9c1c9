#pragma once

#include "quests/tutorial/tutorial_dao.h"
#include "quests/tutorial/tutorial_key.h"
#include "storage/i_database_service.h"

namespace vellmoor {

// After this no tutorial opens by itself. There is nothing to wait for: later reads see the queued write.
inline void MarkAllTutorialsSeen() {
    std::vector<TutorialDao> rows;
    for (const TutorialKey key : TutorialKeySave::SavedKeys()) rows.push_back({TutorialKeySave::SaveString(key), true});
    GameDatabase()->InsertData(rows);
}

}  // namespace vellmoor
