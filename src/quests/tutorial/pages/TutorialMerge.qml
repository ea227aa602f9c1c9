import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    Repeater { model: 3; SketchItem { required property int index; x: 48; y: 18 + 95 * index; icon: "helmet" } }
    SketchRays { x: 190; y: 41; width: 228 }
    SketchArrow { x: 162; y: 137 }
    SketchItem { x: 244; y: 95; width: 120; icon: "helmet"; tone: Theme.blue }
}
