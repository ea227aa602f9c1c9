import QtQuick
import Vellmoor

// Dims what lies behind it and takes its touches while the game waits.
PointerArea {
    readonly property alias label: label

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.dim }
    Spinner { id: spinner; anchors { centerIn: parent; verticalCenterOffset: -40 } }
    Title {
        id: label
        anchors { horizontalCenter: parent.horizontalCenter; top: spinner.bottom; topMargin: Theme.margin }
        width: 440
        size: Theme.headingSize
    }
}
