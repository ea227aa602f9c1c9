import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchCard { x: 40; y: 30 }
    SketchArrow { x: 138; y: 66 }
    Icon { x: 196; y: 52; size: 64; name: "sword" }
    Title { x: 268; y: 52; width: 146; height: 64; size: 28; wrap: false; key: "tutorial_hits_attack" }
    SketchCard { x: 40; y: 170; kind: "blue" }
    SketchArrow { x: 138; y: 206 }
    Icon { x: 196; y: 192; size: 64; name: "shield" }
    Title { x: 268; y: 192; width: 146; height: 64; size: 28; wrap: false; key: "tutorial_hits_defense" }
}
