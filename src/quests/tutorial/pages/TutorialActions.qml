import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchCard { x: 54; y: 32 }
    SketchArrow { x: 158; y: 68 }
    SketchActions { x: 232; y: 58; remaining: 2 }
    SketchCard { x: 30; y: 176; rotation: -8 }
    SketchCard { x: 68; y: 172; rotation: 6; kind: "blue" }
    SketchArrow { x: 166; y: 208 }
    SketchActions { x: 232; y: 198; remaining: 1 }
}
