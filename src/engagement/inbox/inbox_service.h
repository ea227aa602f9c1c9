#pragma once

#include "engagement/i_inbox_service.h"
#include "engagement/inbox/inbox_dao.h"
#include "engagement/inbox/inbox_remote_config.h"

namespace vellmoor {

class IDatabaseService;

// Decides when the inbox button shows and wears its badge, and keeps the edition last read. The remote record is
// read once, at set-up; the row afresh by every operation.
class InboxService : public IInboxService {
public:
    static constexpr auto INBOX_REMOTE_CONFIG_FIELD = "Inbox";

    void Setup(const IDatabaseService& databaseService);

    Task<bool> ShouldNotify() override;
    bool ShouldShow() override;
    QString GetFormattedInboxUrl() override;
    Task<> InboxOpenedProcedure() override;

private:
    Ref<IDatabase> database_;
    // Absent when there is no usable value: the button then stays hidden.
    std::optional<InboxRemoteConfig> remoteConfig_;
};

}  // namespace vellmoor
