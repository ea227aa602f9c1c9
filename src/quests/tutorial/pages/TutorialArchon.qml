import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    Figure { x: 24; y: 90; width: 130; height: 130; source: "character/anim/witch/witch_avatar"; fit: true }
    SketchRays { x: 184; y: 38; width: 234 }
    SketchArrow { x: 164; y: 138 }
    Figure {
        x: 216
        y: 70
        width: 170
        height: 170
        source: "character/anim/witch/witch_avatar_transformed"
        fit: true
    }
}
