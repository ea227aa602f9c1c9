import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    Icon { x: 36; y: 70; size: 80; name: "ui/art/key_common" }
    Icon { x: 36; y: 164; size: 80; name: "ui/art/key_rare" }
    SketchRays { x: 166; y: 28; width: 254 }
    SketchArrow { x: 136; y: 138 }
    Picture { x: 194; y: 58; width: 198; height: 180; source: "ui/art/chest_silver_open" }
}
