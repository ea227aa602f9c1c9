import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchCombo { y: 34; filled: 1 }
    SketchArrow { x: 46; y: 120; rotation: -90 }
    Icon { x: 136; y: 110; size: 56; name: "warning" }
    SketchCard { x: 29; y: 176; kind: "red" }
    SketchCard { x: 125; y: 176; kind: "blue" }
}
