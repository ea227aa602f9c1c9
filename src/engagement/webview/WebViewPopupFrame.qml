import QtQuick
import Vellmoor

// A web page over the whole screen, below a header bar with its title and a close button. A feature's popup holds
// one, next to its controller:
//
//     SurveyWebViewController {
//         webViewWrapper: frame
//         WebViewPopupFrame { id: frame; titleKey: "survey_page_title" }
//     }
WebViewWrapper {
    id: frame

    property alias title: titleLabel.text
    property alias titleKey: titleLabel.key
    property color tone: Theme.plum
    readonly property alias header: header
    readonly property alias titleLabel: titleLabel

    width: 540
    height: 960
    titleKey: "webview.page_title"
    closeButton: close
    webViewHeader: header
    statusLabel: status

    // Under the page while it loads, and wherever it is transparent.
    Plate {
        anchors { fill: parent; topMargin: header.height - Theme.radius }
        tone: Theme.well
        radius: 0
    }
    // What the player sees until the page covers it, or in its place when it could not be opened.
    Item {
        anchors { fill: parent; topMargin: header.height }

        Well {
            anchors.centerIn: parent
            width: parent.width - Theme.margin * 4
            height: notice.height + Theme.margin * 2

            Column {
                id: notice
                anchors.centerIn: parent
                width: parent.width - Theme.margin * 2
                spacing: Theme.gap

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: status.key === "webview.failed" ? "cloud" : "hourglass"
                    size: 48
                }
                Body { id: status; objectName: "webViewStatus"; width: parent.width; wrap: true }
            }
        }
    }
    Item {
        id: header
        width: parent.width
        height: 84

        PointerArea { anchors.fill: parent }
        Plate { anchors { fill: parent; topMargin: -Theme.radius } tone: frame.tone }
        Title {
            id: titleLabel
            objectName: "webViewTitle"
            anchors { fill: parent; leftMargin: 72; rightMargin: 72 }
        }
        CloseButton {
            id: close
            objectName: "webViewCloseButton"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        }
    }
}
