#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The news inbox: a web page from remote configuration, with a badge while its version is newer than the one the
// player last read.
class IInboxService : public Service {
public:
    // Whether the inbox button wears its badge.
    virtual Task<bool> ShouldNotify() = 0;
    // Whether the inbox button shows.
    virtual bool ShouldShow() = 0;
    virtual QString GetFormattedInboxUrl() = 0;
    // The inbox page has closed, whatever it showed: its version counts as read.
    virtual Task<> InboxOpenedProcedure() = 0;
};

}  // namespace vellmoor
