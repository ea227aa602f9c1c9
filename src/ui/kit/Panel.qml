import QtQuick
import Vellmoor

Plate {
    id: panel

    property bool trimmed: true

    radius: 24

    Rectangle {
        anchors { fill: parent; margins: 7 }
        visible: panel.trimmed
        radius: panel.radius - 6
        color: "transparent"
        border { color: Theme.trim; width: 2 }
    }
}
