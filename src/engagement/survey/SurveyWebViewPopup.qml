import QtQuick
import Vellmoor

// The survey's page, under a header with its title and the way back to the game.
SurveyWebViewController {
    webViewWrapper: frame

    WebViewPopupFrame { id: frame; titleKey: "survey.page_title"; tone: Theme.blue }
}
