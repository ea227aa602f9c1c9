import QtQuick
import Vellmoor

// A combo's sequence of colours, by default the swordsman's, the first `filled` of them played.
Row {
    id: combo

    property var colours: ["red", "red", "blue", "red"]
    property int filled: colours.length

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 34

    Repeater {
        model: combo.colours

        Plate {
            required property int index
            required property string modelData

            width: 66
            height: 66
            radius: 33
            tone: Theme[modelData]
            opacity: index < combo.filled ? 1 : 0.45

            Plate { anchors { fill: parent; margins: 10 } radius: 23; outline: 2; tone: Theme.parchment }
            Icon { anchors.centerIn: parent; size: 34; name: "card_" + parent.modelData }
        }
    }
}
