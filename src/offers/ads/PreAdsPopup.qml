import QtQuick
import Vellmoor

PreAdsPopupGraphics {
    frame: frame

    DialogFrame {
        id: frame
        titleKey: "ads.break_title"
        tone: Theme.blue
        closable: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 110; name: "eye" }
        Body { width: parent.width; key: "ads.break_text" }
    }
}
