import QtQuick
import Vellmoor

CardViewerWithInfoPopupGraphics {
    property alias hintKey: hint.key

    width: 160
    height: width * 1.4
    face: face
    infoButton: info
    actionButton: pick
    cardRoot: face
    infoHolder: empty

    Well {
        id: empty
        anchors.fill: parent

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height / 5; name: "cards"; size: 56; opacity: 0.45 }
        Body { id: hint; x: 12; y: parent.height / 2; width: parent.width - 24; height: 80; size: 18; color: Theme.muted }
    }
    CardFace { id: face; visible: false }
    Button { id: pick; anchors.fill: parent; sound: "" }
    CardInfoButton { id: info }
}
