import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchRays { x: 82; y: 24 }
    SketchItem { x: 147; y: 90; width: 130; icon: "armor"; tone: Theme.purple }
    Portrait { x: 44; y: 56; size: 80; source: "ui/icons/fire" }
    Portrait { x: 300; y: 174; size: 80; source: "ui/icons/heal" }
}
