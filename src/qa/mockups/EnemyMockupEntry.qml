import QtQuick
import Vellmoor

// One enemy of the testers' speech screen: its name on a button tinted by whether it speaks.
EnemyMockupEntryGraphics {
    width: parent ? parent.width : 472
    height: 52
    entryButton: button
    enemyName: name
    entryImage: face

    Button {
        id: button
        anchors.fill: parent
        scale: down ? 0.97 : 1

        Plate { id: face; anchors.fill: parent; radius: 10 }
        Caption {
            id: name
            anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
            size: 20
            align: Qt.AlignLeft | Qt.AlignVCenter
            wrap: false
        }
    }
}
