import QtQuick
import Vellmoor

DownloadingPopupGraphics {
    frame: frame
    downloadingText: percentage
    progressBar: bar
    closeButton: frame.closeButton

    DialogFrame {
        id: frame
        titleKey: "download_popup_title"
        tone: Theme.blue
        spacing: 16

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "download"; size: 96 }
        Body { width: parent.width; key: "download_popup_description" }
        ProgressBar { id: bar; width: parent.width; height: 34; tone: Theme.green }
        Title { id: percentage; width: parent.width; height: 36 }
    }
}
