import QtQuick
import Vellmoor

// A dot that asks for attention, with or without a count. It sits on its parent's top right corner.
Plate {
    property alias text: label.text
    property alias key: label.key
    readonly property alias label: label

    x: parent.width - width + 4
    y: -4
    width: text === "" ? height : Math.max(height, label.width + 16)
    height: text === "" ? 20 : 26
    radius: height / 2
    tone: "#ff5a4a"
    outline: 2

    Caption { id: label; anchors.centerIn: parent; size: 15; outline: 2 }
}
