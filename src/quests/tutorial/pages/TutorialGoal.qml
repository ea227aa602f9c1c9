import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchFoe { x: 24; y: 60; name: "grumpcap" }
    SketchFoe { x: 290; y: 60; name: "filch" }
    SketchFoe { x: 137; y: 56; width: 150; height: 160; name: "dewlop"; health: 0.5 }
    Repeater {
        model: ["arrow_left", "arrow_right"]

        Plate {
            required property int index
            required property string modelData

            x: 90 + 192 * index
            y: 222
            width: 52
            height: 52
            radius: 26
            tone: Theme.purple

            Icon { anchors.centerIn: parent; size: 30; name: parent.modelData }
        }
    }
    SketchHand { x: 326; y: 232; scale: 0.85 }
}
