import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchHero { x: 24; y: 40; width: 180; height: 230 }
    SketchItem { x: 270; y: 18; icon: "sword"; tone: Theme.plum }
    SketchItem { x: 270; y: 113; icon: "armor"; tone: Theme.blue }
    SketchItem { x: 270; y: 208; icon: "heart" }
    SketchHand { x: 348; y: 160 }
}
