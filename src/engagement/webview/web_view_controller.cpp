#include "engagement/webview/web_view_controller.h"

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "platform/async/time.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// The longest that the feature's bookkeeping holds the popup: the back-key action and the close button are gone by
// then, so a save that does not answer must not keep the player on the page.
constexpr double kMostSecondsOfBookkeeping = 10;

// The feature's bookkeeping may fail or hang; the player leaves the page all the same, and the popup goes once.
Task<> FinishClosing(Task<> onClose, QString tag, [[maybe_unused]] Ref<const void> keptAlive, QQuickItem* popup) {
    const double end = Time::RealNow() + kMostSecondsOfBookkeeping;
    co_await Until([&] { return onClose.IsCompleted() || Time::RealNow() >= end; });
    if (!onClose.IsCompleted()) {
        LogError(tag, "The page's bookkeeping did not end in time; the page closes without waiting for it");
    } else {
        try {
            co_await std::move(onClose);
        } catch (...) {
            LogException(tag);
        }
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
