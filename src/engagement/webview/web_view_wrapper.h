#pragma once

#include <memory>

#include "platform/scene/view.h"
#include "platform/services/web_view.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"

namespace vellmoor {

// A web page below a header bar with a close button. It knows nothing of what the page is for: WebViewPopupFrame.qml
// lays it out, and a WebViewController drives it.
class WebViewWrapper : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, closeButton)
    // Its height, times the wrapper's scale, is the page's top margin.
    VIEW_REF(QQuickItem, webViewHeader)
    // Under the page: says that it is on its way, or that it could not be opened.
    VIEW_OPTIONAL_REF(Label, statusLabel)

    // The text that the page reported on a failed load.
    Event<QString> OnUrlError;
    // The address of a page that began or finished loading.
    Event<QString> OnUrlStarted;
    Event<QString> OnUrlLoaded;
    // The player pressed the close button. The page and the wrapper are destroyed right after.
    Event<> OnWebViewClosed;

    ~WebViewWrapper() override;

    void LoadUrl(const QString& url);

    // The page's distance from the top, in pixels: truncated toward zero.
    static int TopMargin(qreal headerHeight, qreal verticalScale);
    // The page, once the wrapper has been created; null after the close button.
    const WebView* Page() const { return webViewObject_.get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnCloseButtonClicked();
    void ShowStatus(const QString& key, bool isPageShown);

    std::unique_ptr<WebView> webViewObject_;
    bool hasLaidOut_ = false;
    bool isPageShown_ = true;
};

}  // namespace vellmoor
