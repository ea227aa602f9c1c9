import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchActions { x: 24; y: 112 }
    SketchArrow { x: 116; y: 136 }
    SketchCard { x: 173; y: 100; rotation: 5 }
    SketchArrow { x: 266; y: 136 }
    SketchActions { x: 316; y: 112; remaining: 2 }
}
