#pragma once

#include "engagement/webview/web_view_controller.h"

namespace vellmoor {

// The popup "SurveyWebViewPopup": the survey's page; closing it, by either way, counts the survey as answered.
class SurveyWebViewController : public WebViewController {
    Q_OBJECT

protected:
    QString LoggerTag() const override;
    QString GetUrl() override;
    Task<> OnClose() override;
};

}  // namespace vellmoor
