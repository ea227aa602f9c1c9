import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    Icon {
        x: 124
        y: 34
        size: 176
        name: "challenge"

        RotationAnimation on rotation { from: 360; to: 0; duration: 14000; loops: Animation.Infinite }
    }
    SketchCard { x: 104; y: 190; rotation: -12; kind: "blue" }
    SketchCard { x: 242; y: 190; rotation: 12; kind: "green" }
    SketchCard { x: 173; y: 180 }
}
