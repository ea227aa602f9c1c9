/*
 * Creates the web page in OnCreate, places it below the header in OnStart, and mirrors its
 * progress in the status label while passing its events on to subscribers. Whether the page should
 * show and whether it has been laid out are tracked apart, so a failure that arrives before
 * OnStart still keeps the page hidden there.
 */
#include "engagement/webview/web_view_wrapper.h"

#include <cmath>

#include "platform/services/web_view.h"

namespace vellmoor {

WebViewWrapper::~WebViewWrapper() = default;

int WebViewWrapper::TopMargin(qreal headerHeight, qreal verticalScale) {
    // A header of 45.5 at scale 1.5 gives 68.25, so 68.
    return static_cast<int>(std::trunc(headerHeight * verticalScale));
}

void WebViewWrapper::OnCreate() {
    closeButton->OnClick.Subscribe(this, &WebViewWrapper::OnCloseButtonClicked);
    webViewObject_ = WebView::Create(*this, {
                                                .onError =
                                                    [this](const QString& message) {
                                                        ShowStatus("webview.failed", false);
                                                        OnUrlError(message);
                                                    },
                                                .onStarted = [this](const QString& url) { OnUrlStarted(url); },
                                                .onLoaded = [this](const QString& url) { OnUrlLoaded(url); },
                                            });
    ShowStatus("webview.loading", true);
}

void WebViewWrapper::OnStart() {
    if (!webViewObject_) return;
    webViewObject_->SetMargins(0, TopMargin(webViewHeader->height(), scale()), 0, 0);
    hasLaidOut_ = true;
    webViewObject_->SetVisible(isPageShown_);
}

void WebViewWrapper::LoadUrl(const QString& url) {
    if (!webViewObject_) return;
    // Also makes the page visible again after an earlier failure hid it.
    ShowStatus("webview.loading", true);
    webViewObject_->LoadUrl(url);
}

void WebViewWrapper::ShowStatus(const QString& key, bool isPageShown) {
    if (statusLabel) statusLabel->SetKey(key);
    // A page that failed shows the game's word for it rather than whatever the engine drew.
    isPageShown_ = isPageShown;
    // Until OnStart has set the margins, the wish is only remembered.
    if (webViewObject_ && hasLaidOut_) webViewObject_->SetVisible(isPageShown);
}

void WebViewWrapper::OnCloseButtonClicked() {
    // Raised first, so that listeners run while the page and wrapper still exist.
    OnWebViewClosed();
    webViewObject_.reset();
    Destroy(this);
}

void WebViewWrapper::OnDestroy() {
    closeButton->OnClick.Unsubscribe(this);
    OnUrlError.Clear();
    OnUrlStarted.Clear();
    OnUrlLoaded.Clear();
    // Covers destruction without the close button; after it, the pointer is already null and this
    // does nothing.
    webViewObject_.reset();
}

REGISTER_QML_TYPES(WebViewWrapper);

}  // namespace vellmoor
