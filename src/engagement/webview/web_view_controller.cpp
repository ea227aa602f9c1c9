#include "engagement/webview/web_view_controller.h"

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// The feature's bookkeeping may fail; the player leaves the page all the same, and the popup goes once.
Task<> FinishClosing(Task<> onClose, QString tag, [[maybe_unused]] Ref<const void> keptAlive, QQuickItem* popup) {
    try {
        co_await std::move(onClose);
    } catch (...) {
        LogException(tag);
    }
    co_await Get<IScreenFlowController>()->PopPopup(popup);
}

}  // namespace

void WebViewController::OnEnable() {
    wrapperEvents_.emplace("web view controller");
    webViewWrapper->OnWebViewClosed.Subscribe(*wrapperEvents_, [this] { CloseScene(); });
    webViewWrapper->OnUrlError.Subscribe(*wrapperEvents_, [this](const QString& message) { OnUrlError(message); });
    webViewWrapper->OnUrlLoaded.Subscribe(*wrapperEvents_, [this](const QString& url) { OnUrlLoaded(url); });
}

void WebViewController::OnDisable() {
    wrapperEvents_.reset();
}

void WebViewController::OnStart() {
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { CloseScene(); });
    webViewWrapper->LoadUrl(GetUrl());
}

void WebViewController::OnUrlLoaded(const QString& /*url*/) {
    LogInfo(LoggerTag(), "URL Loaded");
}

void WebViewController::OnUrlError(const QString& message) {
    LogError(LoggerTag(), "URL ERROR " + message);
}

void WebViewController::CloseScene() {
    if (std::exchange(isClosing_, true)) return;
    Get<IScreenFlowController>()->PopBackButtonAction(this);
    Task<> onClose;
    try {
        onClose = OnClose();
    } catch (...) {
        LogException(LoggerTag());
    }
    FinishClosing(std::move(onClose), LoggerTag(), KeepAlive(), this);
}

}  // namespace vellmoor
