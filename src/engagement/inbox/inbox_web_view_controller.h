#pragma once

#include "engagement/webview/web_view_controller.h"

namespace vellmoor {

// The popup "InboxWebViewPopup": the news page; closing it, by either way, counts its edition as read.
class InboxWebViewController : public WebViewController {
    Q_OBJECT

protected:
    QString LoggerTag() const override;
    QString GetUrl() override;
    Task<> OnClose() override;
};

}  // namespace vellmoor
