import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchCombo { y: 34 }
    Repeater { model: 3; SketchArrow { required property int index; x: 90 + 100 * index; y: 120; rotation: -90 } }
    SketchCard { x: 73; y: 176; kind: "red" }
    SketchCard { x: 173; y: 176; kind: "blue" }
    SketchCard { x: 273; y: 176; kind: "red" }
}
