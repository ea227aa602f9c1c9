import QtQuick
import Vellmoor

// The way to the news, with a badge while there is news the player has not read.
InboxButtonGraphics {
    objectName: "inboxButtonHolder"
    implicitWidth: 52
    implicitHeight: 56
    button: inboxButton
    buttonHolder: holder
    alertObject: badge

    Item {
        id: holder
        anchors.fill: parent

        IconButton {
            id: inboxButton
            objectName: "inboxButton"
            icon: "mail"

            Badge { id: badge; objectName: "inboxBadge"; visible: false }
        }
    }
}
