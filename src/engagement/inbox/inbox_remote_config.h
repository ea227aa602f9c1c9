#pragma once

#include "platform/records/record.h"

namespace vellmoor {

// The remote "Inbox": where the news page is, which edition it shows, and how many runs come before the button.
struct InboxRemoteConfig {
    // A newer edition than the one last read lights the button's badge.
    float Version = 0;
    // Used as it stands.
    QString InboxURL;
    // Runs started in the campaign before the button shows.
    int RunsToActivate = 0;
    RECORD(InboxRemoteConfig, Version, InboxURL, RunsToActivate)
};

}  // namespace vellmoor
