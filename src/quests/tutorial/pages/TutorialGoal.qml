import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchHero { x: 16; y: 62 }
    SketchArrow { x: 164; y: 176 }
    SketchFoe { x: 308; y: 84; width: 96; height: 104; name: "grumpcap" }
    SketchFoe { x: 214; y: 140; name: "dewlop"; health: 0.5 }
}
