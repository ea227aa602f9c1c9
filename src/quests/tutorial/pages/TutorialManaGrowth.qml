import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    Icon { x: 60; y: 46; size: 84; name: "hourglass" }
    SketchArrow { x: 170; y: 70 }
    IconAmount { x: 240; y: 56; icon: "mana"; text: "+1"; size: 64 }
    Icon { x: 60; y: 178; size: 84; name: "swords" }
    SketchArrow { x: 170; y: 202 }
    IconAmount { x: 240; y: 188; icon: "mana"; text: "4/4"; size: 64 }
}
