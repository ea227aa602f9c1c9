import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchHero { x: 16; y: 62 }
    IconAmount { x: 166; y: 70; icon: "sword"; text: "×5"; size: 60 }
    SketchFoe { x: 256; y: 112; width: 140; height: 150; name: "cairn"; health: 0.3 }
    Picture { x: 216; y: 130; width: 130; height: 130; source: "character/avatar/swordsman/impact_single" }
}
