import QtQuick
import Vellmoor

// The campaign's way to the full blessing, for a player who still sees adverts.
NoAdsButtonGraphics {
    implicitWidth: 52
    implicitHeight: 56
    button: noAdsButton
    buttonHolder: holder

    Item {
        id: holder
        anchors.fill: parent

        IconButton {
            id: noAdsButton
            objectName: "noAdsButton"
            icon: "ad"

            Icon {
                anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                name: "close"
                size: 22
                tint: Theme.red
            }
        }
    }
}
