import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchFoe { x: 36; y: 18; width: 100; height: 100; name: "dewlop" }
    Row {
        x: 18
        y: 156
        spacing: 10

        Repeater { model: 13; Rectangle { width: 21; height: 4; radius: 2; color: Theme.cream; opacity: 0.5 } }
    }
    SketchCard { x: 88; y: 192; rotation: -8; kind: "blue" }
    SketchCard { x: 258; y: 192; rotation: 8 }
    SketchArrow { x: 290; y: 80; rotation: -90 }
    SketchCard {
        x: 173

        SketchHand { x: 52; y: 58 }
        SequentialAnimation on y {
            loops: Animation.Infinite

            NumberAnimation { from: 186; to: 34; duration: 800; easing.type: Easing.InOutCubic }
            PauseAnimation { duration: 900 }
            NumberAnimation { to: 186; duration: 300; easing.type: Easing.InOutCubic }
            PauseAnimation { duration: 300 }
        }
    }
}
