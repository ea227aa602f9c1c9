#pragma once

#include <optional>

#include "engagement/webview/web_view_wrapper.h"
#include "platform/async/task.h"

namespace vellmoor {

// What a web page popup is for: the page to load and the bookkeeping once the player closes it. A feature's popup
// derives from it and points it at the popup's WebViewWrapper; the close button and the back key both close it.
class WebViewController : public View {
    Q_OBJECT

public:
    VIEW_REF(WebViewWrapper, webViewWrapper)

protected:
    // The tag of the controller's log lines.
    virtual QString LoggerTag() const = 0;
    virtual QString GetUrl() = 0;
    // Runs once per close, whether or not the page loaded, before the popup goes. A failure is logged and the popup
    // goes all the same.
    virtual Task<> OnClose() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnUrlError(const QString& message);
    void OnUrlLoaded(const QString& url);
    // Started once, whichever way the player closed the page, and not awaited: it outlives the wrapper.
    void CloseScene();

    // What the controller listens to while it is enabled.
    std::optional<Lifetime> wrapperEvents_;
    bool isClosing_ = false;
};

}  // namespace vellmoor
