import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchCombo { y: 34; filled: 0 }
    SketchArrow { x: 40; y: 120; rotation: -90 }
    Icon { x: 134; y: 110; size: 56; name: "warning" }
    SketchCard { x: 23; y: 176; kind: "red" }
    SketchCard { x: 123; y: 176; kind: "green" }
}
