import QtQuick
import Vellmoor

PointerArea {
    property alias color: tint.color

    anchors.fill: parent
    visible: false

    Rectangle {
        id: tint
        anchors.fill: parent
        color: "transparent"
    }
}
