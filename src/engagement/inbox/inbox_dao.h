#pragma once

#include "storage/i_database.h"

namespace vellmoor {

// The inbox's one row in the synced save: the edition that the player last read.
struct InboxDAO {
    static constexpr int FixedId = 1;

    int Id = FixedId;
    float LastOpenedVersion = 0;
    RECORD(InboxDAO, Id, LastOpenedVersion)
    PRIMARY_KEY(Id)

    // Read afresh each time; a save without the row gives the first one, which is stored only when it is written.
    static Task<InboxDAO> GetInboxData(Ref<IDatabase> database);
};

}  // namespace vellmoor
