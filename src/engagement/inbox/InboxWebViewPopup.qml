import QtQuick
import Vellmoor

// The news page, under a header with its title and the way back to the game.
InboxWebViewController {
    webViewWrapper: frame

    WebViewPopupFrame { id: frame; titleKey: "inbox.page_title" }
}
