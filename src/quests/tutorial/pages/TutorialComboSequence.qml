import QtQuick
import Vellmoor

// A combo's sequence over the cards that fill it.
Item {
    property alias colours: combo.colours

    anchors.fill: parent

    SketchCombo { id: combo; y: 34; filled: 0 }
    Repeater {
        model: combo.colours

        SketchCard {
            required property int index
            required property string modelData

            x: 29 + 96 * index
            y: 176
            kind: modelData

            SketchArrow { x: 17; y: -56; rotation: -90 }
        }
    }
}
