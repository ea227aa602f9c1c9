/*
 * Connects the web view popup to the inbox service, which supplies the address to show and records
 * the edition as read when the page closes.
 */
#include "engagement/inbox/inbox_web_view_controller.h"

#include "core/game_services.h"
#include "core/logging/logger_tags.h"
#include "engagement/i_inbox_service.h"

namespace vellmoor {

QString InboxWebViewController::LoggerTag() const {
    return LoggerTags::Inbox;
}

QString InboxWebViewController::GetUrl() {
    return Get<IInboxService>()->GetFormattedInboxUrl();
}

Task<> InboxWebViewController::OnClose() {
    co_await Get<IInboxService>()->InboxOpenedProcedure();
}

REGISTER_QML_TYPES(InboxWebViewController);

}  // namespace vellmoor
