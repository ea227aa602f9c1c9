import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchCombo { y: 34; filled: 0 }
    SketchArrow { x: 90; y: 120; rotation: -90 }
    Icon { x: 184; y: 110; size: 56; name: "warning" }
    SketchCard { x: 73; y: 176; kind: "red" }
    SketchCard { x: 173; y: 176; kind: "green" }
}
