import QtQuick
import Vellmoor

// A combo's sequence of colours, the first `filled` of them played.
Row {
    id: combo

    property var colours: ["red", "red", "blue", "red"]
    property int filled: colours.length

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 30

    Repeater {
        model: combo.colours

        Plate {
            required property int index
            required property string modelData
            readonly property bool isPlayed: index < combo.filled

            width: 66
            height: 66
            radius: 33
            tone: isPlayed ? Theme.gold : Theme[modelData]

            Icon { anchors.centerIn: parent; size: 42; name: parent.isPlayed ? "check" : "card_" + parent.modelData }
        }
    }
}
