import QtQuick
import Vellmoor

Item {
    property alias colours: combo.colours

    anchors.fill: parent

    SketchCombo { id: combo; y: 34 }
    Repeater {
        model: combo.colours

        Item {
            id: step

            required property int index
            required property string modelData

            x: combo.x + 100 * index

            SketchArrow { x: 11; y: 120; rotation: -90 }
            SketchCard { x: -6; y: 176; kind: step.modelData }
        }
    }
}
