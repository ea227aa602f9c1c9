import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchCombo { y: 22 }
    SketchRays { x: 107; y: 94; width: 210 }
    Plate {
        x: 157
        y: 144
        width: 110
        height: 110
        radius: 55
        tone: Theme.red

        Icon { anchors.centerIn: parent; size: 76; name: "character/content/swordsman_special" }
    }
    SketchHand { x: 252; y: 222 }
}
