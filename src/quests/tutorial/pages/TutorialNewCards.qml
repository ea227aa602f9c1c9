import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchRays { x: 82; y: 24 }
    SketchCard { x: 58; y: 108; rotation: -10; scale: 1.15; kind: "blue" }
    SketchCard { x: 288; y: 108; rotation: 10; scale: 1.15; kind: "green" }
    SketchCard { x: 173; y: 90; scale: 1.4 }
    SketchHand { x: 244; y: 196 }
}
