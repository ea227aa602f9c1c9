#pragma once

#include "storage/i_database.h"

namespace vellmoor {

// The survey's one row in the synced save: which versions the player has answered and started a run with.
struct SurveyDao {
    static constexpr int FixedId = 1;

    int Id = FixedId;
    float LastAnsweredVersion = 0;
    float LastStartedRunSurveyVersion = 0;
    // A run has started since the last answered survey.
    bool HasStartedARun = false;
    RECORD(SurveyDao, Id, LastAnsweredVersion, LastStartedRunSurveyVersion, HasStartedARun)
    PRIMARY_KEY(Id)

    // Read afresh each time; a save without the row gives the first one, which is stored only when it is written
    // (by `InsertData`, queued, so a write that fails is logged by the database and leaves the row as it was).
    static Task<SurveyDao> GetSurveyData(Ref<IDatabase> database);
};

}  // namespace vellmoor
